/*
 * Checks the camera's conversions between world, screen and viewport, then its pixel size and the
 * listing of cameras. The first test compares with points worked out by hand. The second sends
 * points to the screen and back for several projections and viewport rectangles, so an error in
 * one direction shows up against the other. The last changes the enabled flag, target texture and
 * lifetime of cameras and reads the static lists straight after, with no frame in between.
 */
#include "RenderTestScene.h"

#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

using engine::Camera;

namespace {

class CameraTest : public render_test::NullRenderTest {};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(CameraTest, ScreenPointsOriginAtTheBottomLeftAndCarryTheDistanceInFront) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    // At 90 degrees the half height of the view equals the distance, since tan 45 is 1. At
    // distance 5 the top edge is therefore 5 up, and the side edges are 5 * 640 / 480, about 6.67,
    // across.
    cam->set_fieldOfView(90.0f);
    // Straight ahead is the middle of the 640 x 480 screen; up is up on the screen.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {320, 240, 5}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint({0, 5, 5}), {320, 480, 5}, 1e-2f);  // 45 degrees up: the top edge
    ExpectNear(cam->WorldToScreenPoint({-5.0f * 640 / 480, 0, 5}), {0, 240, 5}, 1e-2f);  // left edge
    ExpectNear(cam->WorldToViewportPoint({0, -5, 5}), {0.5f, 0.0f, 5}, 1e-4f);

    cam->set_orthographic(true);
    // The orthographic size is half the view's height, so 2 units up is the top edge at any
    // distance.
    cam->set_orthographicSize(2.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 2, 9}), {320, 480, 9}, 1e-2f);
    ExpectNear(cam->WorldToScreenPoint({0, 2, 1}), {320, 480, 1}, 1e-2f);  // no perspective
}

TEST_F(CameraTest, WorldScreenAndRaysAgreeForEveryProjectionAndViewport) {
    struct Case {
        bool ortho;
        engine::Rect viewport;
    };
    const Case cases[] = {{false, {0, 0, 1, 1}}, {true, {0, 0, 1, 1}}, {false, {0.5f, 0.25f, 0.5f, 0.5f}},
                          {true, {0.1f, 0.0f, 0.3f, 1.0f}}};
    const glm::vec3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2.0f}, {-3, 2, -1}};
    Camera* cam = MakeCamera({2, 3, -10}, {0, 0, 0});
    cam->set_nearClipPlane(0.5f);
    for (const auto& c : cases) {
        cam->set_orthographic(c.ortho);
        cam->set_rect(c.viewport);
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "ortho " << c.ortho << " x " << c.viewport.x << " point " << p.x);
            glm::vec3 screen = cam->WorldToScreenPoint(p);
            // The z of a screen point is the distance along the camera's forward axis, not the
            // straight line to the point, hence the dot product.
            float ahead = glm::dot(p - cam->transform().position(), cam->transform().forward());
            EXPECT_NEAR(screen.z, ahead, 1e-3f);
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f);
            // The ray through the pixel starts on the near plane and passes through the point.
            engine::Ray ray = cam->ScreenPointToRay(screen);
            float startAhead = glm::dot(ray.origin - cam->transform().position(), cam->transform().forward());
            EXPECT_NEAR(startAhead, 0.5f, 1e-3f);
            glm::vec3 toPoint = p - ray.origin;
            // For a direction of unit length the cross product's length is the point's distance
            // from the ray's line. It is also zero for a point behind the origin, which the dot
            // product below rules out.
            EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 2e-3f);
            EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
        }
    }
    // Screen points inside the viewport rectangle map to 0..1.
    cam->set_rect({0.5f, 0.0f, 0.5f, 1.0f});
    // The rectangle covers pixels 320 to 640 across, so x is (480 - 320) / 320 = 0.5, and y is 240
    // / 480 = 0.5.
    ExpectNear(cam->ScreenToViewportPoint({480, 240, 1}), {0.5f, 0.5f, 1}, 1e-5f);
    EXPECT_EQ(cam->pixelRect(), (engine::Rect{320, 0, 320, 480}));
}

TEST_F(CameraTest, TargetTextureSetsThePixelSizeAndMainIsTheTaggedEnabledCamera) {
    Camera* tagged = MakeCamera();
    auto* other = engine::GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    tagged->set_enabled(false);
    // The other camera is still enabled, but it does not stand in for the tagged one.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other}));
    other->set_targetTexture(std::make_shared<engine::RenderTexture>(256, 128));
    EXPECT_EQ(other->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(other->aspect(), 2.0f);
    engine::DestroyImmediate(other->gameObject());
    EXPECT_TRUE(Camera::allCameras().empty());
}
