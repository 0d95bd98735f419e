// The least that any game of this kind costs: a bare window with a background and 128 textured cells.
// It prints a line when its first frame is shown, then the mean seconds of a frame, and waits for its input to end.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kCell = 76;
constexpr int kFrames = 120;

// One attribute carries both position (xy) and texture coordinates (zw). Positions run from 0 to 1
// and are stretched to clip space, so 0.5 lands on 0, the middle, and y = 0 is the bottom edge.
void useTextureShader() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 a; varying vec2 uv;"
                             "void main() { uv = a.zw; gl_Position = vec4(a.xy * 2.0 - 1.0, 0.0, 1.0); }");
    attach(GL_FRAGMENT_SHADER, "precision mediump float; varying vec2 uv; uniform sampler2D t;"
                               "void main() { gl_FragColor = texture2D(t, uv); }");
    // A binding counts only from the next link, so it must come before glLinkProgram. Index 0 is
    // the one that Layer::draw feeds.
    glBindAttribLocation(program, 0, "a");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
}

/// Quads that share one texture.
class Layer {
public:
    Layer(int width, int height, std::uint32_t color) : m_width(width), m_height(height) {
        // Every texel has the same color. On a little-endian machine the bytes lie as R, G, B, A
        // from the lowest up, so 0xffe0b070 is red 0x70, green 0xb0, blue 0xe0, opaque.
        const std::vector pixels(static_cast<std::size_t>(width * height), color);
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // The default filter wants mipmaps, and there are none: without this line the texture
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // OpenGL ES 2 samples a texture whose sides are no powers of two, such as 640 x 1136 or 76
        // x 76, only when it is clamped both ways.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    void add(int x, int y) {
        // The low bit of a corner is its u and the high bit its v, so 3 is u = 1, v = 1. The
        // triangles 0 1 2 and 2 1 3 share the diagonal. Each quad adds 6 vertices of 4 floats.
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            const int u = corner % 2;
            const int v = corner / 2;
            m_vertices.insert(m_vertices.end(),
                              {float(x + u * m_width) / kWidth, float(y + v * m_height) / kHeight, float(u), float(v)});
        }
    }

    void draw() const {
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // No buffer is bound, so this is a plain address that glDrawArrays reads: the vector must
        // not change between the two calls.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, m_vertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size() / 4));
    }

private:
    int m_width;
    int m_height;
    GLuint m_texture = 0;
    std::vector<float> m_vertices;
};

SDL_Window* openWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // These attributes shape only a window and context made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

} // namespace

int main() {
    SDL_Window* window = openWindow();
    if (!window)
        return 1;
    useTextureShader();
    glEnable(GL_BLEND);
    // Colors are premultiplied by their alpha. A cell's 0x40 over the background's red 0x70 gives
    // 64 + 112 * (1 - 128 / 255), about 120.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Layer background(kWidth, kHeight, 0xffe0b070);
    background.add(0, 0);
    Layer cells(kCell, kCell, 0x80404040);
    // Cells 64 to 127 fall on the same 8 x 8 places as the first 64, so each place is blended
    // twice. Cell 75 is column 3, row 9 % 8 = 1: x = 244, y = 340.
    for (int cell = 0; cell < 128; ++cell)
        cells.add(16 + cell % 8 * kCell, 264 + cell / 8 % 8 * kCell);

    const auto showFrame = [&] {
        SDL_PumpEvents();
        glClear(GL_COLOR_BUFFER_BIT);
        background.draw();
        cells.draw();
        SDL_GL_SwapWindow(window);
    };
    showFrame();
    std::puts("shown");
    // Output to a pipe is buffered in blocks, so a reader would not see the line yet without the
    // flush.
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        showFrame();
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames);
    std::fflush(stdout);
    // The process stays alive, and can still be measured, until the other end closes its input.
    while (std::getchar() != EOF) {
    }
}
