/*
 * Compiles, links and drives one GL program. Building runs in a fixed order: compile, bind
 * attribute slots, link, look up the built-in uniforms. The uniform setters share a per-location
 * cache of the last bytes sent, and skip both the bind and the upload when nothing changed.
 * Sources outlive a reset, which is what lets a rebuild work after the GL names are gone.
 */
#include "engine/render/GLProgram.h"

#include <cstring>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"

namespace engine {

namespace {

void printInfoLog(const char* what, GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating NUL in this length, so the buffer has room for it; a length of 0
    // leaves an empty log.
    std::string log(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        if (isProgram)
            glGetProgramInfoLog(object, length, nullptr, log.data());
        else
            glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    logWarning("GL program", "%s failed: %s", what, log.c_str());
}

}  // namespace

GLProgram* GLProgram::create(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    return finishCreate(program, program->build(vertexSource, fragmentSource));
}

GLProgram::~GLProgram() { reset(); }

GLuint GLProgram::compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before the shader is deleted.
        printInfoLog(type == GL_VERTEX_SHADER ? "vertex shader" : "fragment shader", shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) return false;
    // Releases the objects of an earlier build, whose names would otherwise be overwritten and
    // leaked.
    reset();
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    program_ = glCreateProgram();
    vertexShader_ = compile(GL_VERTEX_SHADER, vertexSource);
    fragmentShader_ = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Tested only after both compiles, so errors in both shaders are logged in one run. What did
    // get created stays in the members until the next reset.
    if (!vertexShader_ || !fragmentShader_) return false;
    glAttachShader(program_, vertexShader_);
    glAttachShader(program_, fragmentShader_);
    return true;
}

// A binding takes effect at the next link, so this belongs between the compile and link().
void GLProgram::addAttribute(const char* name, GLuint index) {
    if (program_) glBindAttribLocation(program_, index, name);
}

bool GLProgram::link() {
    if (!program_ || !vertexShader_ || !fragmentShader_) return false;
    glLinkProgram(program_);
    // The shaders are no longer needed once linked.
    glDeleteShader(vertexShader_);
    // Deleting an attached shader only marks it; GL frees it along with the program. With the
    // names zeroed, a second link() returns false until the sources are compiled again.
    glDeleteShader(fragmentShader_);
    vertexShader_ = fragmentShader_ = 0;
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    linked_ = ok == GL_TRUE;
    if (!linked_) printInfoLog("link", program_, true);
    return linked_;
}

void GLProgram::updateUniforms() {
    mvpLocation_ = glGetUniformLocation(program_, kUniformMVPMatrix);
    samplerLocation_ = glGetUniformLocation(program_, kUniformSampler);
    // A program that does not use the sampler reports -1 and is left alone.
    if (samplerLocation_ >= 0) {
        use();
        setUniformLocationWith1i(samplerLocation_, 0);
    }
}

bool GLProgram::build(const char* vertexSource, const char* fragmentSource) {
    if (!initWithVertexShaderByteArray(vertexSource, fragmentSource)) return false;
    addAttribute(kAttributeNamePosition, kAttribPosition);
    addAttribute(kAttributeNameColor, kAttribColor);
    addAttribute(kAttributeNameTexCoord, kAttribTexCoord);
    if (!link()) return false;
    updateUniforms();
    return true;
}

bool GLProgram::rebuild() {
    if (vertexSource_.empty() || fragmentSource_.empty()) return false;  // never built
    // Copies, because build() assigns to the very members these strings come from.
    const std::string vs = vertexSource_, fs = fragmentSource_;
    return build(vs.c_str(), fs.c_str());
}

void GLProgram::reset() {
    if (vertexShader_) glDeleteShader(vertexShader_);
    if (fragmentShader_) glDeleteShader(fragmentShader_);
    // Goes through the state cache so that it drops the name as well.
    if (program_) gl::deleteProgram(program_);
    forgetGLObjects();
}

void GLProgram::forgetGLObjects() {
    program_ = vertexShader_ = fragmentShader_ = 0;
    linked_ = false;
    // Locations and cached values belong to one linked program. Kept for the next one, a stale
    // cache entry could match and suppress an upload the new program needs.
    mvpLocation_ = samplerLocation_ = -1;
    uniformCache_.clear();
}

void GLProgram::use() { gl::useProgram(program_); }

void GLProgram::setUniformsForBuiltins() { setUniformsForBuiltins(matrix::modelView()); }

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    // A program without the matrix uniform skips the multiplication too.
    if (mvpLocation_ < 0) return;
    const Mat4 mvp = matrix::projection() * modelView;
    setUniformLocationWithMatrix4fv(mvpLocation_, mvp.m);
}

// Asks GL on every call. The -1 given for a missing program or name can be passed straight to the
// setters, which ignore it.
GLint GLProgram::getUniformLocationForName(const char* name) const {
    return program_ && name ? glGetUniformLocation(program_, name) : -1;
}

GLint GLProgram::getAttribLocationForName(const char* name) const {
    return program_ && name ? glGetAttribLocation(program_, name) : -1;
}

// The new bytes are recorded before the upload, so a caller that gets true must send them. The
// cache holds only while uploads go through these setters; a direct glUniform call would leave it
// stale. A location seen for the first time has an empty entry, whose size cannot match.
bool GLProgram::updateUniformCache(GLint location, const void* data, std::size_t bytes) {
    if (location < 0) return false;
    auto& cached = uniformCache_[location];
    if (cached.size() == bytes && std::memcmp(cached.data(), data, bytes) == 0) return false;
    cached.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + bytes);
    return true;
}

// Uniform setters act on this program, so it is made current first.
void GLProgram::setUniformLocationWith1i(GLint location, GLint value) {
    if (!updateUniformCache(location, &value, sizeof value)) return;
    use();
    glUniform1i(location, value);
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat value) {
    if (!updateUniformCache(location, &value, sizeof value)) return;
    use();
    glUniform1f(location, value);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat a, GLfloat b, GLfloat c, GLfloat d) {
    const GLfloat values[4] = {a, b, c, d};
    // The four floats are compared as one 16-byte block, so a change in one of them sends all
    // four.
    if (!updateUniformCache(location, values, sizeof values)) return;
    use();
    glUniform4fv(location, 1, values);
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix) {
    if (!updateUniformCache(location, matrix, sizeof(GLfloat) * 16)) return;
    use();
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
}

}  // namespace engine
