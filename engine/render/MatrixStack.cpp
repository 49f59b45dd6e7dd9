#include "engine/render/MatrixStack.h"

#include <vector>

namespace engine::matrix {

namespace {

// Every frame sets the projection from the view's design size, which the game chooses.
Mat4 projectionMatrix = Mat4::identity();
std::vector<Mat4> stack{Mat4::identity()};

}  // namespace

void setProjection(const Mat4& p) { projectionMatrix = p; }
const Mat4& projection() { return projectionMatrix; }

void push(const Mat4& modelView) { stack.push_back(modelView); }
void pop() {
    if (stack.size() > 1) stack.pop_back();
}
const Mat4& modelView() { return stack.back(); }
Mat4 modelViewProjection() { return projectionMatrix * stack.back(); }
void reset() { stack.assign(1, Mat4::identity()); }

}  // namespace engine::matrix
