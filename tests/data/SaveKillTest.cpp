#include "DataTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "DataManager.h"
#include "UserInfo.h"

namespace {

// Every value the saver bumps holds the number of its save, so a torn record shows.
void stamp(UserInfo& user, int32_t n) {
    user.setMyCoin(n);
    user.gems = n;
    user.item5 = n;
    user.honnorLgGb = n;
}

// A child saves the record again and again, reporting each finished save through a pipe, and
// is killed at a random instant. The next start must load the last finished save or the one
// under way, never a new player and never a torn record.
class SaveKill : public DataTest {};

TEST_F(SaveKill, EveryStartAfterAKillLoadsTheOldOrTheNewRecord) {
    DataManager& data = *DataManager::GetInstance();
    UserInfo& user = *UserInfo::GetInstance();
    user.BB_addBaobao(206);
    stamp(user, 0);
    ASSERT_TRUE(data.achiveUserInfo());

    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(data.achiveUserInfo());
    const auto saveTime = std::chrono::steady_clock::now() - began;
    const long window =
        std::max<long>(200, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 3 / 2);

    srand48(20261227);
    int32_t loaded = 0;
    int killedDuringSaves = 0;
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            for (int32_t n = loaded + 1;; ++n) {
                stamp(user, n);
                if (data.achiveUserInfo() && write(fds[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(lrand48() % window));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself in round " << round;

        int32_t finished = loaded, n = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) finished = n;
        close(fds[0]);

        start();
        SCOPED_TRACE("round " + std::to_string(round) + ", last finished save " + std::to_string(finished));
        ASSERT_EQ(data.uploadAllowed, 1) << "a kill must never reset the player";
        ASSERT_EQ(user.newerPending, 0);
        const int32_t coins = user.getMyCoin();
        ASSERT_TRUE(coins == finished || coins == finished + 1) << "loaded save " << coins;
        ASSERT_EQ(user.gems, coins);
        ASSERT_EQ(user.item5, coins);
        ASSERT_EQ(user.honnorLgGb, coins);
        ASSERT_EQ(user.pets.size(), 1u);
        if (coins != finished || finished == loaded) ++killedDuringSaves;
        loaded = coins;
    }
    RecordProperty("kills_inside_a_save", killedDuringSaves);
}

}  // namespace
