#pragma once
#include "Singleton.h"
#include "engine/base/Ref.h"

// Keys of the game's own programs in the engine's shader cache.
constexpr const char* kShaderExHighlight = "ccShaderEx_Highlight";
constexpr const char* kShaderExGray = "ccShaderEx_Gray";

// Builds the highlight and grey programs into the shader cache and rebuilds them in place
// whenever the GL context comes back ("event_come_to_foreground"), so every sprite holding one
// keeps a valid program.
// The reference-counted base comes first: the notification centre calls the observer through it.
class ShaderManager : public engine::Ref, public Singleton<ShaderManager> {
public:
    void loadExShaderAll();
    void loadExShader(const char* key, const char* vertexSource, const char* fragmentSource);
    void comeToForeground(engine::Ref* sender);

private:
    friend class Singleton<ShaderManager>;
    ShaderManager();
    ~ShaderManager() override;
};
