/*
 * Keeps named shaders in one mutex-guarded library and builds their GL programs on demand. When
 * program() first needs a pass, compile() looks for a live program linked from the same two
 * sources before it builds one. Shaders own programs through shared pointers and the library holds
 * weak ones, so a program lasts while some pass uses it. Redefining a shader or losing the context
 * empties its slots, and later program() calls refill them.
 */
#include "engine/gfx/Shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "base/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/detail/BuiltinShaders.h"
#include "engine/gfx/detail/GlResources.h"
#include "engine/gfx/detail/ShaderProgram.h"

namespace engine::gfx {
namespace {

constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Attribute slots, shared with the renderer's vertex layout.
constexpr const char* kAttributes[] = {"a_position", "a_uv", "a_color", "a_normal", "a_extra"};

struct Library {
    std::mutex mutex;
    std::vector<std::shared_ptr<Shader>> shaders;  // Built-in first, then in the order defined.
    // Linked programs by their two sources, while a pass holds them.
    std::unordered_map<std::string, std::weak_ptr<Shader::Program>> linked;
};

Library& library() {
    static Library* lib = [] {
        auto* l = new Library;  // Never destroyed: materials may outlive static destruction order.
        for (ShaderSource& source : detail::builtinShaders()) l->shaders.push_back(std::make_shared<Shader>(source));
        return l;
    }();
    return *lib;
}

unsigned compileStage(GLenum stage, const std::string& body, std::string& log) {
    // The header goes first because GLSL allows only blanks and comments ahead of `#version`. The
    // joined text needs a name of its own so that `source` points at live memory during the GL
    // call.
    const std::string text = kHeader + body;
    const char* source = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char buffer[2048] = {};
    glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
    log = buffer;
    glDeleteShader(shader);
    return 0;
}

std::string sourceKey(const ShaderPass& pass) {
    // The zero byte marks where the vertex source ends: without it, "ab" with "c" and "a" with
    // "bc" would give one key and share a program.
    return pass.vertex + '\0' + pass.fragment;
}

}  // namespace

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    auto& lib = library();
    std::lock_guard lock(lib.mutex);
    auto it = std::find_if(lib.shaders.begin(), lib.shaders.end(), [&](const auto& s) { return s->name() == name; });
    return it == lib.shaders.end() ? nullptr : *it;
}

std::shared_ptr<Shader> Shader::sprite() {
    // Looked up once and kept. A later define() of the same name changes this Shader in place, so
    // the pointer stays the right one.
    static const std::shared_ptr<Shader> shader = find("Sprites/Default");
    return shader;
}

std::shared_ptr<Shader> Shader::define(ShaderSource source) {
    auto& lib = library();
    std::lock_guard lock(lib.mutex);
    auto it =
        std::find_if(lib.shaders.begin(), lib.shaders.end(), [&](const auto& s) { return s->name() == source.name; });
    if (it == lib.shaders.end()) return lib.shaders.emplace_back(std::make_shared<Shader>(std::move(source)));
    Shader& shader = **it;
    shader.m_source = std::move(source);
    shader.m_placesAsGiven = placesAsGiven(shader.m_source);
    // Dropping the programs makes the new source compile on next use, and clearing the flags gives
    // a pass that failed another try. Both are sized anew, as the pass count may differ.
    shader.m_programs.assign(shader.m_source.passes.size(), nullptr);
    shader.m_failed.assign(shader.m_source.passes.size(), false);
    return *it;
}

std::vector<std::string> Shader::names() {
    auto& lib = library();
    std::lock_guard lock(lib.mutex);
    std::vector<std::string> out;
    for (auto& s : lib.shaders) out.push_back(s->name());
    return out;
}

void Shader::forgetAllGpu() {
    auto& lib = library();
    std::lock_guard lock(lib.mutex);
    for (auto& s : lib.shaders) {
        // Names are zeroed before the pointers go: dropping the last pointer runs the deleter set
        // in compile(), which would otherwise queue a name from the lost context for deletion.
        for (auto& program : s->m_programs)
            if (program) program->name = 0;  // not ours to delete any more
        s->m_programs.assign(s->m_source.passes.size(), nullptr);
    }
    lib.linked.clear();
}

Shader::Shader(ShaderSource source)
    : m_source(std::move(source)),
      m_placesAsGiven(placesAsGiven(m_source)),
      m_programs(m_source.passes.size()),
      m_failed(m_source.passes.size(), false) {}

Shader::~Shader() = default;

bool Shader::placesAsGiven(const ShaderSource& source) {
    static constexpr std::string_view kPlain = "gl_Position = u_viewProj * vec4(a_position, 1.0);";
    // Compares text, not meaning: other spacing in the statement, or a second mention of
    // gl_Position even in a comment, gives false. A shader without passes gives true.
    return std::ranges::all_of(source.passes, [](const ShaderPass& pass) {
        const size_t at = pass.vertex.find(kPlain);
        return at != std::string::npos && pass.vertex.find("gl_Position") == at &&
               pass.vertex.find("gl_Position", at + 1) == std::string::npos;
    });
}

const ShaderProperty* Shader::property(std::string_view name) const {
    auto it = std::find_if(m_source.properties.begin(), m_source.properties.end(),
                           [&](const ShaderProperty& p) { return p.name == name; });
    return it == m_source.properties.end() ? nullptr : &*it;
}

int Shader::Program::location(const std::string& uniform) const {
    auto it = locations.find(uniform);
    return it == locations.end() ? -1 : it->second;
}

const Shader::Program* Shader::program(size_t pass) {
    if (pass >= m_programs.size()) return nullptr;
    // A failed pass keeps a null program, and its flag stops it from being compiled and logged
    // again on each call.
    if (!m_programs[pass] && !m_failed[pass]) compile(pass);
    return m_programs[pass].get();
}

void Shader::compile(size_t pass) {
    const ShaderPass& source = m_source.passes[pass];
    const std::string key = sourceKey(source);
    auto& lib = library();
    {
        std::lock_guard lock(lib.mutex);
        // An entry can outlast its program. lock() then gives null, the pass is built below and
        // the entry is overwritten at the end. The mutex is let go before that slow work, so
        // find() need not wait for it.
        if (auto it = lib.linked.find(key); it != lib.linked.end()) m_programs[pass] = it->second.lock();
        if (m_programs[pass]) return;
    }
    std::string log;
    GLuint vs = compileStage(GL_VERTEX_SHADER, source.vertex, log);
    // Skipped when the vertex stage failed, so a zero `fs` stands for either failure and `log`
    // tells of the one that happened.
    GLuint fs = vs ? compileStage(GL_FRAGMENT_SHADER, source.fragment, log) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        base::log::error("shader {} pass {} does not compile: {}", name(), pass, log);
        m_failed[pass] = true;
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // GL applies these bindings only when it links, so they must come before glLinkProgram.
    // a_position gets slot 0, a_uv 1, and so on to a_extra at 4.
    for (GLuint slot = 0; slot < std::size(kAttributes); ++slot) glBindAttribLocation(program, slot, kAttributes[slot]);
    glLinkProgram(program);
    if (FrameStats* stats = Renderer::counting()) ++stats->programsLinked;
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        base::log::error("shader {} pass {} does not link: {}", name(), pass, buffer);
        glDeleteProgram(program);
        m_failed[pass] = true;
        return;
    }
    auto linked = std::shared_ptr<Program>(new Program{program, {}}, [](Program* p) {
        if (p->name) detail::releaseLater(detail::GlKind::Program, p->name);
        delete p;
    });
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniform[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof uniform, nullptr, &size, &type, uniform);
        std::string uniformName(uniform);
        // GL reports an array under its first element, so `weights[0]` is stored as `weights` for
        // location() to find.
        if (auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        linked->locations[uniformName] = glGetUniformLocation(program, uniform);
    }
    m_programs[pass] = linked;
    std::lock_guard lock(lib.mutex);
    lib.linked[key] = linked;
}

}  // namespace engine::gfx
