/*
 * Turns pictures and text into textures, builds shaders, and draws a DrawList with OpenGL ES 2
 * calls. The three built-in shaders are compiled in create, because useShader chooses among them
 * for batches without a material. For each frame, draw clears the screen and hands the batches in
 * list order to drawBatch, which sets the GL state and sends the quads through drawQuads. Pixels
 * are premultiplied on upload, and the blend function in draw counts on that. GL calls need the
 * context to be current; only decoding may run on another thread.
 */
#include "engine/backend/GlGraphics.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <future>

namespace engine {
namespace {

// Fixed slots, bound by name before each link, so one set of vertex pointers serves every program.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// As many as 16-bit indices can reach.
constexpr std::size_t kMostQuadsInACall = 0x10000 / 4;

// Maps window points to clip space: x = 0 becomes -1, and x = u_window.x becomes 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform vec2 u_window;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = vec4(a_position / u_window * 2.0 - 1.0, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot tell the texels of a large sheet apart.
constexpr std::string_view kFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;)";

// Owns its GL name, so the last reference must go while the context is still current.
struct GlTexture : Texture {
    GlTexture() { glGenTextures(1, &name); }
    ~GlTexture() override { glDeleteTextures(1, &name); }

    GLuint name = 0;
    bool isOpaque = false;
};

struct GlShader : Shader {
    ~GlShader() override { glDeleteProgram(program); }

    GLuint program = glCreateProgram();
};

/// Gives the compiler's complaints, if it has any.
std::string attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Zeroed, so an empty log reads as an empty string. A longer one is cut at 1023 characters.
    std::array<char, 1024> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    // Only marks the shader for deletion: it lives on while the program it is attached to does.
    glDeleteShader(shader);
    return complaints.data();
}

// Takes a Result so that a failed decoding passes straight through as the error.
Result<std::shared_ptr<const Texture>> upload(Result<Surface> pixels) {
    if (!pixels)
        return Error{pixels.error()};
    SDL_Surface& surface = **pixels;
    auto texture = std::make_shared<GlTexture>();
    texture->size = {static_cast<float>(surface.w), static_cast<float>(surface.h)};
    // Changes the pixels in place, so it has to come before glTexImage2D copies them.
    texture->isOpaque = premultiplyAlpha(surface);

    glBindTexture(GL_TEXTURE_2D, texture->name);
    // The default filter wants mipmaps, and ES 2 wants clamping for sides that are not powers of
    // two. Without these settings such a texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.w, surface.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface.pixels);
    if (glGetError() != GL_NO_ERROR)
        return Error{"the graphics driver cannot hold this picture"};
    return std::shared_ptr<const Texture>(std::move(texture));
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

// Rounds both corners rather than the size, so that neighbours sharing an edge still meet: a span
// from 10.4 to 20.6 starts at 10 with extent 11, and the next one starts at 21.
void setPixelRect(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    const glm::ivec2 low(glm::round(rect.origin));
    const glm::ivec2 extent = glm::ivec2(glm::round(rect.farCorner())) - low;
    setter(low.x, low.y, extent.x, extent.y);
}

// Write sets the mark wherever a fragment is drawn and hides its colour. Inside passes where the
// buffer equals the mark, and the remaining use passes where it differs.
void applyStencil(const Stencil& stencil) {
    const bool writes = stencil.use == Stencil::Use::Write;
    const GLenum test = stencil.use == Stencil::Use::Inside ? GL_EQUAL : GL_NOTEQUAL;
    setEnabled(GL_STENCIL_TEST, stencil.use != Stencil::Use::None);
    glStencilFunc(writes ? GL_ALWAYS : test, stencil.mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes);
}

/// Backgrounds are most of a frame's pixels, and are cheaper when nothing has to be read from under them.
bool needsBlending(const Batch& batch) {
    const auto* texture = static_cast<const GlTexture*>(batch.state.texture.get());
    // A material's shader may put out any alpha, so it always blends. Only a quad's first corner
    // is looked at, so its alpha has to hold for the other three.
    return batch.state.material || (texture && !texture->isOpaque) ||
           std::ranges::any_of(batch.quads, [](const Quad& quad) { return quad[0].color.alpha != 255; });
}

} // namespace

// The smaller scale wins. Content of 640 by 1136 on 1080 by 1920 has scales 1.6875 and about 1.69,
// which gives 1080 by 1917 at (0, 1), the odd unit of margin going to the far side.
Rect letterbox(Size content, Size screen) {
    const float scale = std::min(screen.width / content.width, screen.height / content.height);
    const Vec2 extent = glm::round(content.extent() * scale);
    return {glm::floor((screen.extent() - extent) / 2.f), {extent.x, extent.y}};
}

Result<std::unique_ptr<GlGraphics>> GlGraphics::create(std::function<Size()> screenPixels) {
    auto made = std::make_unique<GlGraphics>();
    made->m_screenPixels = std::move(screenPixels);
    // The pointers lead to members of the object just made, so the loop fills them in place.
    const std::array<std::pair<std::shared_ptr<const Shader>*, std::string_view>, 3> builtIn{{
        {&made->m_pictureShader, "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"},
        {&made->m_colorShader, "gl_FragColor = v_color;"},
        {&made->m_stencilShader, "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"
                                 "if (gl_FragColor.a <= u_alphaThreshold) discard;"},
    }};
    for (const auto& [shader, body] : builtIn) {
        const auto compiled = made->compileShader(fmt::format("{} void main() {{ {} }}", kFragmentPrelude, body));
        if (!compiled)
            return Error{compiled.error()};
        *shader = *compiled;
    }
    return made;
}

Result<std::shared_ptr<const Texture>> GlGraphics::createTexture(std::string_view encoded) {
    return upload(decodePicture(encoded));
}

// The task owns the encoded bytes, so the caller's may go. Uploading waits until the returned
// function is called, which must happen with the context current and only once, since a future
// gives its value once. Sharing the future makes the lambda copyable.
PendingTexture GlGraphics::beginTexture(std::string encoded) {
    const auto decoded = std::make_shared<std::future<Result<Surface>>>(
        std::async([encoded = std::move(encoded)] { return decodePicture(encoded); }));
    return [decoded] { return upload(decoded->get()); };
}

Result<std::shared_ptr<const Texture>> GlGraphics::renderText(const std::string& text, const TextStyle& style) {
    return upload(m_textRasterizer.render(text, style));
}

Result<std::shared_ptr<const Shader>> GlGraphics::compileShader(const std::string& fragmentSource) {
    auto shader = std::make_shared<GlShader>();
    const GLuint program = shader->program;
    std::string complaints = attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    complaints += attachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Bindings take effect at the next link, so they must precede glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile makes the link fail too, so this one check covers both.
    if (!isLinked)
        return Error{"the shader does not build: " + complaints};
    return std::shared_ptr<const Shader>(std::move(shader));
}

void GlGraphics::draw(const DrawList& list) {
    const Rect viewport = letterbox(list.getWindow(), m_screenPixels());
    setPixelRect(glViewport, viewport);
    // Scissor and colour mask both limit glClear, and the last batch of the previous frame may
    // have left them set.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (list.usesStencil() ? GL_STENCIL_BUFFER_BIT : 0));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord})
        glEnableVertexAttribArray(attribute);
    for (const Batch& batch : list.getBatches())
        drawBatch(batch, list.getWindow(), viewport);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log::error("OpenGL error 0x{:04X} in {} {} {}", error, __FILE_NAME__, __func__, __LINE__);
}

void GlGraphics::drawBatch(const Batch& batch, Size window, const Rect& viewport) {
    const DrawState& state = batch.state;
    // The scissor works in screen pixels, so the clip is scaled and moved by the letterbox origin.
    const Transform toPixels = Transform::place(viewport.origin, 0, viewport.size.extent() / window.extent());
    setEnabled(GL_SCISSOR_TEST, state.clip != Rect{{}, window});
    setPixelRect(glScissor, toPixels.apply(state.clip));
    setEnabled(GL_BLEND, needsBlending(batch));
    applyStencil(state.stencil);
    useShader(state, window);
    // Samplers and the active unit both start at 0 and are not changed here, so u_texture reads
    // this binding.
    if (state.texture)
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*state.texture).name);
    drawQuads(batch.quads);
}

void GlGraphics::useShader(const DrawState& state, Size window) const {
    // A textured stencil write takes precedence over a material: its shader discards faint pixels,
    // and a discarded pixel leaves no mark.
    const bool cutsStencil = state.texture && state.stencil.use == Stencil::Use::Write;
    const auto& plain = state.texture ? m_pictureShader : m_colorShader;
    const auto& shader = cutsStencil ? m_stencilShader : state.material ? state.material->shader : plain;
    const GLuint program = static_cast<const GlShader&>(*shader).program;

    glUseProgram(program);
    // Uniforms go to the program in use, so glUseProgram comes first. A name the program lacks
    // gives location -1, which GL ignores.
    glUniform2f(glGetUniformLocation(program, "u_window"), window.width, window.height);
    if (cutsStencil)
        glUniform1f(glGetUniformLocation(program, "u_alphaThreshold"), state.stencil.alphaThreshold);
    else if (state.material)
        glUniform1i(glGetUniformLocation(program, state.material->uniform.c_str()), state.material->value);
}

void GlGraphics::drawQuads(const std::vector<Quad>& quads) {
    constexpr std::array kCornersOfTwoTriangles{0, 1, 2, 2, 1, 3};
    // Indices start again at 0 for each call, so they fit 16 bits: 20000 quads go as 16384 and
    // then 3616.
    for (std::size_t first = 0; first < quads.size(); first += kMostQuadsInACall) {
        const std::size_t indexCount = std::min(quads.size() - first, kMostQuadsInACall) * 6;
        // The list only grows and is reused by later calls. Index 7 belongs to quad 1, place 1, so
        // it is 1 * 4 + 1 = 5.
        for (std::size_t index = m_indices.size(); index < indexCount; ++index)
            m_indices.push_back(static_cast<std::uint16_t>(index / 6 * 4 + kCornersOfTwoTriangles[index % 6]));

        const Vertex& start = quads[first][0];
        // With no buffer object bound, these are plain memory addresses, read during
        // glDrawElements.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.position);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &start.color);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.texCoord);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_indices.data());
    }
}

} // namespace engine
