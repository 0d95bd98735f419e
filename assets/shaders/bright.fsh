// Lights a picture up while u_isBright is 1.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_isBright;

const float kShine = 0.45;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    // Colours have their alpha multiplied in, so white is the alpha itself.
    if (u_isBright == 1)
        color.rgb = mix(color.rgb, vec3(color.a), kShine);
    gl_FragColor = color;
}
