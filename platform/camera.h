#pragma once
// Cameras. The view looks along the camera object's +z with +y up (left-handed, as the
// game's frame); the renderer turns this into GL clip space, no game code knows about it.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class Scene;

class Camera : public ComponentOf<Camera> {
  public:
    // Projection for any screen shape: with `horizontalFieldOfView` above 0, the horizontal
    // field of view is held at it and the vertical one follows the aspect, kept within
    // [`fieldOfView`, `maxFieldOfView`]: on wide screens the vertical floor wins (the picture
    // is wider than the held angle), past the ceiling on very tall ones the horizontal
    // narrows. At 0 the vertical angle is `fieldOfView` on every screen.
    float fieldOfView = 60.0f;           // vertical (least vertical when held), degrees
    float maxFieldOfView = 115.0f;       // greatest vertical angle when held, degrees
    float horizontalFieldOfView = 0.0f;  // degrees; 0: not held
    // Off-centre lens: the picture's middle moves by these tangents of the view's angles,
    // right and up. (0, 0.2) puts what lies straight ahead 11.3 degrees above the middle,
    // showing that much more below, on every screen shape. It turns neither the camera nor
    // moves it.
    Vec2 lensShift{0, 0};
    float nearClip = 0.3f;
    float farClip = 3000.0f;
    int depth = 0;           // cameras draw in ascending depth; the highest is on top
    bool isMain = false;     // the scene's main camera (the game places it)
    bool clearColor = true;  // false: draws over what the cameras before it drew
    Vec4 background{0.05f, 0.06f, 0.12f, 1.0f};
    // With alpha above 0, the cleared background is a sky: `background` up to the middle of
    // the picture, then shading into this colour at the top.
    Vec4 skyTop{0, 0, 0, 0};
    // What must never be hidden: opaque meshes that would hide some of `focus` (their box
    // overlaps the box round its meshes on screen and reaches nearer the camera than its
    // middle), or come within `focusClearance` units of the camera, are drawn see-through at
    // `seeThroughAlpha` (those of materials with `fadeBeforeFocus` off never are). Only how
    // the view is drawn changes.
    Ref<GameObject> focus;
    float focusClearance = 0;
    float seeThroughAlpha = 0.3f;
    // Set by the renderer from the window or offscreen size.
    int pixelWidth = 720;
    int pixelHeight = 1280;

    float aspect() const { return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f; }
    // The vertical field of view in use at the current pixel size, degrees.
    float VerticalFieldOfView() const;
    // The lens shift in normalised device units (halves of the picture) at the current size.
    Vec2 LensShiftNdc() const;
    Mat4 ViewMatrix() const;        // world -> camera (x right, y up, z forward)
    Mat4 ProjectionMatrix() const;  // camera -> GL clip space
    // Screen points are in pixels from the bottom left; z is the distance along the view.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    // The first active camera marked main, or null.
    static Camera* Main(const Scene& scene);
};

class Light : public ComponentOf<Light> {
  public:
    // A directional light shining along the object's +z.
    Vec3 color{1, 1, 1};
    float intensity = 1.0f;
    bool shadows = true;
};

}  // namespace tr
