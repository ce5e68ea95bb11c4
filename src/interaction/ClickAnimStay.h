#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

/// Like ClickAnim, but the animation stays until the prop leaves the screen; then the still
/// picture comes back. Its object needs the renderer whose visibility counts. One animation at a
/// time: a click while its template is on the way is ignored, and a template that does not come
/// leaves the prop as it was, ready for the next click.
class ClickAnimStay : public Component {
    PC_COMPONENT(ClickAnimStay, Component)
public:
    Ref<GameObject> m_Origin;
    std::string m_AnimName;
    Ref<GameObject> m_Instance;

    void OnClick();
    void OnBecameInvisible() override;
    /// While its template is on the way: a second click then is ignored.
    bool IsLoading() const { return m_Loading; }

private:
    bool m_Loading = false;
};

}  // namespace pc
