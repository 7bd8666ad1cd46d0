/*
 * Holds the shader sources as strings that are joined and built at run time. Bodies that use
 * iModel0 to iModel3 need kInstanceInputs in front of them, while the fullscreen and text bodies
 * declare what they read. The two halves of a program meet through their out and in variables: the
 * fullscreen triangle serves the sky, present and outline fragments through vClip, so a change to
 * it touches all three. The lit shader works in linear light and encodes at its end, whereas the
 * others write their colours as given. C++ finds uniforms by name, so a renamed uniform must
 * change on both sides.
 */
#pragma once
// GLSL ES 3.00 bodies (the version line is added by GlProgram). Attribute locations match
// GpuVertex (0-3) and the per-instance record of the renderer (4-12).
namespace frontend::shaders {

inline constexpr const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iEmission;
)";

// Lit surfaces, in linear light: colours are authored in sRGB and decoded here; the sun with a
// shadow map, the lamps listed for the pixel's cell of the light grid, a sky/ground hemisphere for
// ambient, emission; then exposure, a filmic tone curve and sRGB encoding for the screen.
inline constexpr int kMaxPointLights = 32;
// Normals have their own matrix because uneven scaling would tilt them: under a scale of (2, 1, 1)
// the model matrix turns the normal (1, 1, 0) into (2, 1, 0), which no longer stands at right
// angles to the stretched surface. The shadow position is moved along the normal before
// projection, so a lit face does not find its own depth in the map. Position and normal are also
// passed on untransformed, for the cloth pattern that has to stay fixed to the object. The
// fragment shader normalises vNormal again, since interpolation between vertices shortens it.
inline constexpr const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vEmission;
out vec4 vShadow;
out vec3 vLocal;
out vec3 vLocalNormal;
out float vFabric;
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vLocal = aPosition;
  vLocalNormal = aNormal;
  vFabric = iEmission.w;
  vWorld = world.xyz;
  vNormal = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  vColor = aColor * iColor;
  vUv = aUv;
  vEmission = iEmission.rgb;
  vShadow = uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Needs MAX_POINT_LIGHTS (kMaxPointLights) defined before it. A grid cell is two words of four
// byte-sized indices into the lamp table, 255 ending the list (LightGrid).
inline constexpr const char* kLitFragment = R"(
precision highp int;
uniform sampler2D uAlbedo;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uPointCount;
uniform vec4 uPointPosition[MAX_POINT_LIGHTS];  // xyz, range
uniform vec3 uPointColor[MAX_POINT_LIGHTS];
uniform highp usampler3D uLightGrid;
uniform vec3 uGridOrigin;
uniform float uGridScale;  // cells per metre
uniform vec3 uGridSize;    // cells along each axis
uniform float uExposure;
uniform vec3 uCameraPosition;
in vec3 vLocal;
in vec3 vLocalNormal;
in float vFabric;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vEmission;
in vec4 vShadow;
out vec4 fragColor;
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToScreen(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }
// A filmic curve (after Narkowicz's fit of ACES): soft shoulder, bright colours do not clip.
vec3 ToneMap(vec3 x) { return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }
float SunVisibility() {
  vec3 p = vShadow.xyz / vShadow.w;
  if (uShadowStrength <= 0.0 || p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0))))
    return 1.0;
  float lit = 0.0;
  lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
  return mix(1.0, lit * 0.25, uShadowStrength);
}
vec3 PointLights(vec3 n) {
  if (uPointCount == 0) return vec3(0.0);
  vec3 g = (vWorld - uGridOrigin) * uGridScale;
  if (any(lessThan(g, vec3(0.0))) || any(greaterThanEqual(g, uGridSize))) return vec3(0.0);
  uvec2 cell = texelFetch(uLightGrid, ivec3(g), 0).rg;
  vec3 sum = vec3(0.0);
  for (int k = 0; k < 8; ++k) {
    uint index = ((k < 4 ? cell.x : cell.y) >> uint(8 * (k & 3))) & 255u;
    if (index == 255u) break;
    int i = int(index);
    vec3 toLight = uPointPosition[i].xyz - vWorld;
    float d2 = dot(toLight, toLight);
    float r = uPointPosition[i].w;
    float window = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    // Half-wrapped diffuse: walls beside a lamp catch some of it too.
    float facing = clamp(dot(n, toLight * inversesqrt(max(d2, 1e-4))) * 0.75 + 0.25, 0.0, 1.0);
    sum += uPointColor[i] * (window * window * facing);
  }
  return sum;
}
// The relief of cloth, 0 in the grooves to 1 on the threads: over-and-under threads for woven
// cloth, columns of stitches for knits. It lies in the object's own space, so it moves with the
// garment, on the plane the surface faces most, and fades where threads get finer than a pixel.
float Threads(float fabric) {
  vec3 a = abs(vLocalNormal);
  vec2 p = a.x > a.y && a.x > a.z ? vLocal.zy : (a.y > a.z ? vLocal.xz : vLocal.xy);
  float relief;
  if (fabric < 1.5) {
    p *= 160.0;
    vec2 f = fract(p);
    float over = mod(floor(p.x) + floor(p.y), 2.0);
    relief = mix(sin(f.x * 3.1416), sin(f.y * 3.1416), over);
  } else {
    p *= vec2(90.0, 70.0);
    float column = fract(p.x);
    float stitch = fract(p.y + abs(column - 0.5));
    relief = sin(column * 3.1416) * (0.55 + 0.45 * sin(stitch * 3.1416));
  }
  vec2 w = fwidth(p);
  return mix(0.7, relief, clamp(1.3 - max(w.x, w.y), 0.0, 1.0));
}
void main() {
  vec4 base = vColor * texture(uAlbedo, vUv);
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(vNormal);
  float facing = dot(n, -uSunDirection);
  float sun = max(facing, 0.0);
  vec3 sheen = vec3(0.0);
  if (vFabric > 0.5) {
    // Cloth: light wraps round its soft folds, threads shade their grooves, a faint sheen at the
    // edges seen side on.
    sun = clamp((facing + 0.35) / 1.35, 0.0, 1.0);
    albedo *= 0.82 + 0.26 * Threads(vFabric);
    float edge = 1.0 - abs(dot(n, normalize(uCameraPosition - vWorld)));
    sheen = albedo * pow(edge, 3.0) * 0.35;
  }
  sun *= SunVisibility();
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 light = ambient + uSunColor * sun + PointLights(n);
  vec3 colour = (albedo * light + sheen * (ambient + uSunColor) + ToLinear(vEmission)) * uExposure;
  fragColor = vec4(ToScreen(ToneMap(colour)), base.a);
}
)";

// Depth only, for the shadow map.
inline constexpr const char* kDepthVertex = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0); }
)";
// The colour is a constant because the shadow pass is after the depth that GL writes by itself. No
// picture is sampled, so a mesh casts the shadow of its whole shape, whatever alpha its texture
// has.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One flat colour per instance: outline masks and highlight fills.
inline constexpr const char* kFlatVertex = R"(
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = iColor;
  gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";
// Alpha passes through unchanged, and the outline shader depends on it: a mask pixel counts as
// inside only above 0.5, and the ring is dropped where the best alpha found is below 0.5. A mask
// colour with an alpha of 0.4 would therefore give no outline, while a fill may use such a value
// to blend over the object.
inline constexpr const char* kFlatFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A triangle covering the screen; vClip is the clip-space position (-1..1).
inline constexpr const char* kFullscreenVertex = R"(
out vec2 vClip;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vClip = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The scene drawn at a lower render scale, stretched over the screen.
inline constexpr const char* kPresentFragment = R"(
uniform sampler2D uScene;
in vec2 vClip;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vClip * 0.5 + 0.5).rgb, 1.0); }
)";

// Sky gradient behind everything, scaled by the exposure.
inline constexpr const char* kSkyFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
in vec2 vClip;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 sky = dir.y >= 0.0 ? mix(uHorizon, uZenith, sqrt(dir.y)) : mix(uHorizon, uGround, sqrt(-dir.y));
  fragColor = vec4(sky, 1.0);
}
)";

// Outline: pixels outside the mask but within the radius of it take the mask's colour.
inline constexpr const char* kOutlineFragment = R"(
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uRadius;
in vec2 vClip;
out vec4 fragColor;
void main() {
  vec2 uv = vClip * 0.5 + 0.5;
  if (texture(uMask, uv).a > 0.5) discard;
  vec4 best = vec4(0.0);
  for (int i = 0; i < 16; ++i) {
    float a = float(i) * 0.3926991;
    vec2 dir = vec2(cos(a), sin(a));
    vec4 far = texture(uMask, uv + dir * uRadius * uTexel);
    vec4 near = texture(uMask, uv + dir * uRadius * 0.5 * uTexel);
    if (far.a > best.a) best = far;
    if (near.a > best.a) best = near;
  }
  if (best.a < 0.5) discard;
  fragColor = vec4(best.rgb, 1.0);
}
)";

// World text and the UI: glyph coverage from the atlas's red channel, or a picture's colours.
inline constexpr const char* kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
// For glyphs the red channel scales only the alpha: a colour with alpha 0.8 at coverage 0.5 gives
// 0.4, with its rgb unchanged. For pictures all four channels are multiplied, so a white vertex
// colour shows the picture as it is. Both kinds are read through uAtlas, and QuadBatch changes the
// bound texture and uPicture between segments. Pixels with an alpha below 0.004, which includes
// 1/255, are discarded, so the empty area round a glyph writes neither colour nor depth.
inline constexpr const char* kTextFragment = R"(
uniform sampler2D uAtlas;
uniform bool uPicture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 t = texture(uAtlas, vUv);
  vec4 c = uPicture ? vColor * t : vec4(vColor.rgb, vColor.a * t.r);
  if (c.a < 0.004) discard;
  fragColor = c;
}
)";

}  // namespace frontend::shaders
