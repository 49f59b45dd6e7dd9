#pragma once
#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"

namespace engine {

// Names of the built-in uniforms the engine sets on every program that declares them.
constexpr const char* kUniformMVPMatrix = "u_MVPMatrix";
constexpr const char* kUniformSampler = "u_texture";
// Attribute names bound to kAttribPosition, kAttribColor and kAttribTexCoord.
constexpr const char* kAttributeNamePosition = "a_position";
constexpr const char* kAttributeNameColor = "a_color";
constexpr const char* kAttributeNameTexCoord = "a_texCoord";

// One linked GL program. Holders keep the object; reset() and a new compile replace only
// the GL names inside it, so a program rebuilt after a context loss stays the same object.
class GLProgram : public Ref {
public:
    static GLProgram* create(const char* vertexSource, const char* fragmentSource);
    GLProgram() = default;
    ~GLProgram() override;

    // Compiles both shaders; false (and the info log on stderr) when either fails.
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const char* name, GLuint index);
    bool link();
    // Looks up the built-in uniforms after linking and points the sampler at unit 0.
    void updateUniforms();
    // Compile, bind the three standard attributes, link and update the built-ins.
    bool build(const char* vertexSource, const char* fragmentSource);
    // Builds again from the sources of the last compile (after the context was re-created).
    bool rebuild();
    // Forgets the GL objects (deleting them when the context is alive) and the uniform cache.
    void reset();

    void use();
    void setUniformsForBuiltins();
    void setUniformsForBuiltins(const Mat4& modelView);

    GLint getUniformLocationForName(const char* name) const;
    GLint getAttribLocationForName(const char* name) const;
    void setUniformLocationWith1i(GLint location, GLint value);
    void setUniformLocationWith1f(GLint location, GLfloat value);
    void setUniformLocationWith4f(GLint location, GLfloat a, GLfloat b, GLfloat c, GLfloat d);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix);

    GLuint getProgram() const { return program_; }
    bool isLinked() const { return linked_; }

    // Called when the context died: the old names are already gone, so nothing is deleted.
    void forgetGLObjects();

private:
    GLuint compile(GLenum type, const char* source);
    // True when the value differs from the one last uploaded to this location.
    bool updateUniformCache(GLint location, const void* data, std::size_t bytes);

    GLuint program_ = 0;
    GLuint vertexShader_ = 0;
    GLuint fragmentShader_ = 0;
    bool linked_ = false;
    GLint mvpLocation_ = -1;
    GLint samplerLocation_ = -1;
    std::string vertexSource_, fragmentSource_;
    std::unordered_map<GLint, std::vector<unsigned char>> uniformCache_;
};

}  // namespace engine
