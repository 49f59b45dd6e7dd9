#pragma once
#include "engine/base/Mat4.h"

namespace engine {

// The projection and the model-view stack of the current visit. A node's visit pushes its
// world transform, so a draw (built in or custom) finds its own transform on top and
// GLProgram::setUniformsForBuiltins() uploads projection × model-view.
namespace matrix {

void setProjection(const Mat4& projection);
const Mat4& projection();

void push(const Mat4& modelView);
void pop();
const Mat4& modelView();
// Projection × model-view of the top of the stack.
Mat4 modelViewProjection();
// Empties the stack back to the identity (start of a frame, after a context re-creation).
void reset();

// Pushes on construction and pops at the end of the scope.
class Scope {
public:
    explicit Scope(const Mat4& modelView) { push(modelView); }
    ~Scope() { pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace matrix
}  // namespace engine
