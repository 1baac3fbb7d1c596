/*
 * Turns the stored points into one compound of boxes. Thickness and width are scaled and checked
 * first, then the points are walked in order with the last kept one in prev, and the stretch
 * between two kept points is cut into equal boxes whose top faces lie on it. Bad input leads to a
 * warning and a fallback or a skipped point, so the caller gets a shape in any case, perhaps an
 * empty one.
 */
#include "physics/GroundCollider.h"

#include <cmath>

#include "core/Log.h"
#include "physics/BulletMath.h"

namespace engine::physics {

namespace {

// A compound that owns its parts.
class GroundShape : public btCompoundShape {
public:
    GroundShape() : btCompoundShape(true) {}
    // Bullet's compound does not delete its child shapes, so the boxes made with new in
    // CreateShape are released here.
    ~GroundShape() override {
        for (int i = 0; i < m_children.size(); ++i) delete m_children[i].m_childShape;
    }
};

}  // namespace

std::unique_ptr<btCollisionShape> GroundCollider::CreateShape(const Vector3& scale) const {
    auto ground = std::make_unique<GroundShape>();
    float thickness = std::fabs(thickness_ * scale.y);
    float halfWidth = std::fabs(width_ * scale.z) / 2;
    // The comparisons are negated so that NaN fails them too. Each value falls back by itself: a
    // width of 0 gives a half width of 0.5, while a good thickness is kept.
    if (!(thickness > 1e-3f) || !(halfWidth > 1e-3f) || !std::isfinite(thickness) || !std::isfinite(halfWidth)) {
        log::Warn("ground '{}': thickness {} and width {} must be positive; using 1", name(), thickness_, width_);
        thickness = thickness > 1e-3f && std::isfinite(thickness) ? thickness : 1.0f;
        halfWidth = halfWidth > 1e-3f && std::isfinite(halfWidth) ? halfWidth : 0.5f;
    }
    int skipped = 0;
    bool havePrev = false;
    Vector2 prev;
    for (const Vector2& raw : points_) {
        if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) {
            ++skipped;
            continue;
        }
        Vector2 p{raw.x * scale.x, raw.y * scale.y};
        if (!havePrev) {
            prev = p;
            havePrev = true;
            continue;
        }
        Vector2 d = p - prev;
        float length = d.magnitude();
        // prev stays where it was, so a run of tiny steps still adds up to a segment once it is
        // long enough.
        if (length < 1e-5f) continue;
        Vector2 dir = d / length;
        Vector2 down{dir.y, -dir.x};  // right of the direction of travel: below the surface
        // A length of 20 gives 3 pieces of about 6.67, centred at 3.33, 10 and 16.67 along the
        // segment.
        int pieces = static_cast<int>(std::ceil(length / kMaxPieceLength));
        float pieceLength = length / static_cast<float>(pieces);
        btQuaternion turn(btVector3(0, 0, 1), std::atan2(dir.y, dir.x));
        for (int i = 0; i < pieces; ++i) {
            Vector2 mid = prev + dir * (pieceLength * (static_cast<float>(i) + 0.5f)) + down * (thickness / 2);
            auto* box = new btBoxShape(btVector3(pieceLength / 2, thickness / 2, halfWidth));
            ground->addChildShape(btTransform(turn, btVector3(mid.x, mid.y, 0)), box);
        }
        prev = p;
    }
    if (skipped > 0) log::Warn("ground '{}': skipped {} points that are not numbers", name(), skipped);
    if (ground->getNumChildShapes() == 0) log::Warn("ground '{}' has no segment: it needs two distinct points", name());
    return ground;
}

}  // namespace engine::physics
