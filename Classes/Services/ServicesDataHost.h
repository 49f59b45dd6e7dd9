#pragma once
// What the game data asks of the services: the device id, the new-player login, the
// honor task report and the payment answers. The frame's host derives from this and adds
// the scene, event and text answers.
#include "DataHost.h"

class ServicesDataHost : public DataHost {
public:
    std::string deviceIdentifier() override;
    void newPlayerLogin() override;
    void reportTask(int n) override;
    void androidPay(const std::string& order, int item) override;
    void androidPay2(int a, int b) override;
};
