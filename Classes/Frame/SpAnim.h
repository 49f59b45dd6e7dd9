#pragma once

namespace engine {
class Layer;
class MenuItem;
class Node;
}  // namespace engine

// The game's ready-made node animations. Each starts its actions on the node at once and
// leaves any running ones alone, so two calls on one node run side by side. "After the delay"
// means the sequence opens with a pause of that length.
class SpAnim {
public:
    static void openWin(engine::Node* node);
    static void closeWin(engine::Node* node);
    static void popType1(engine::Node* node);
    static void popType2(engine::Node* node);
    static void popType3(engine::Node* node, float delay);
    static void popType4(engine::Node* node, float delay);
    static void popType5(engine::Node* node, float delay);
    static void popType6(engine::Node* node, float delay);
    static void popType7(engine::Node* node, float delay);
    static void runFastShan(engine::Node* node, float delay);
    static void FlyToRight(engine::Node* node, float delay);
    static void sharkStart(engine::Node* node);
    // The press-scale bounce of the game's buttons: 0.2 s, peak 1.7, half of it rising.
    static void setScaleParam(engine::MenuItem* item);
    static void clearScreen(engine::Node* node);
    static void runRotat(engine::Node* node, float duration, float angle, float delay, bool forever);
    static void runBigToCom(engine::Node* node, float duration, float delay);
    static void runComToBig(engine::Node* node, float duration, float delay);
    static void runFadeIn(engine::Node* node, float duration, float delay);
    static void runFadeOut(engine::Node* node, float duration, float delay);
    static void spDDHuang(engine::Node* node);
    static void spBigSmall(engine::Node* node, bool forever);
    static void spSoBig(engine::Node* node);
    static void spBtnPopForver(engine::Node* node);
    static void spUpDownShark(engine::Node* node);
    // The distance of the result screen with its metre sign after it, centred on x = W/2.
    static void spYIWANMI(engine::Layer* layer, int distance);
};
