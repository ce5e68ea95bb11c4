/*
 * Passes messages that reach an object by method name on to callback lists that other code fills.
 * Each handler invokes its list with the object as first argument, and does nothing while the
 * listener is disabled.
 */
#include "platform/ui/UIEventListener.h"

#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(UIEventListener) {
    // These names must match the messages UICamera sends. They also make HasReceiver true, so
    // adding a listener to a world object with a collider lets touches hit it.
    r.Method("OnPress", &UIEventListener::OnPress)
        .Method("OnClick", &UIEventListener::OnClick)
        .Method("OnDrag", &UIEventListener::OnDrag)
        .Custom("onClick", nullptr, [](const UIEventListener& l) -> nlohmann::json { return l.onClick.Count(); })
        .Custom("onPress", nullptr, [](const UIEventListener& l) -> nlohmann::json { return l.onPress.Count(); })
        .Custom("onDrag", nullptr, [](const UIEventListener& l) -> nlohmann::json { return l.onDrag.Count(); });
}

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPress(int pressed) {
    if (Enabled()) onPress.Invoke("UIEventListener.onPress on \"" + Name() + "\"", GetGameObject(), pressed != 0);
}

void UIEventListener::OnClick() {
    if (Enabled()) onClick.Invoke("UIEventListener.onClick on \"" + Name() + "\"", GetGameObject());
}

void UIEventListener::OnDrag(Vector3 delta) {
    // The message carries a Vector3, but listeners get x and y only.
    if (Enabled())
        onDrag.Invoke("UIEventListener.onDrag on \"" + Name() + "\"", GetGameObject(), Vector2{delta.x, delta.y});
}

}  // namespace pc
