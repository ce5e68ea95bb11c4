#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// The hit box the touch dispatcher tests: a rectangle of size around center in its object's
/// units (UI units under a UI root, world units elsewhere). A size of 0 x 0 follows the size of
/// a widget on the same object. Listed with the 2D physics shapes, in creation order, for the
/// touch dispatcher's hit tests.
class UICollider : public Component {
    PC_COMPONENT(UICollider, Component)
public:
    UICollider();
    ~UICollider() override;

    /// The box size in use (the widget's when none is set).
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_Size = size; }
    Vector2 Center() const { return m_Center; }
    void SetCenter(Vector2 c) { m_Center = c; }
    /// Whether the world point falls in the box (false on a zero-sized box).
    bool ContainsWorldPoint(Vector3 world) const;

private:
    Vector2 m_Size;
    Vector2 m_Center;
};

}  // namespace pc
