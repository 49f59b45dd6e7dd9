/*
 * Writes one "name.event" entry to a shared log for each engine call, so a test can compare the
 * order of calls across several nodes. Entering, leaving and cleanup are logged first and then
 * passed on to Node, while update and draw only log.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// A node that logs what the engine calls on it, under its name, into a shared log.
class Recorder : public engine::Node {
public:
    // The node is autoreleased, so the caller must retain it, or hand it to something that does,
    // to keep it past the next drain.
    static Recorder* create(std::vector<std::string>* log, std::string name) {
        auto* node = new Recorder(log, std::move(name));
        node->autorelease();
        return node;
    }

    void update(float dt) override { log_->push_back(name_ + ".update"); }
    void tickA(float dt) { log_->push_back(name_ + ".a"); }
    void tickB(float dt) { log_->push_back(name_ + ".b"); }
    void onEnter() override {
        log_->push_back(name_ + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        log_->push_back(name_ + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        log_->push_back(name_ + ".cleanup");
        Node::cleanup();
    }
    void draw(const engine::Mat4&) override { log_->push_back(name_ + ".draw"); }
    void called() { log_->push_back(name_ + ".called"); }

    const std::string& name() const { return name_; }

private:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // Borrowed, not owned: the log must outlive the node, whose late exit or cleanup still writes
    // to it.
    std::vector<std::string>* log_;
    std::string name_;
};
