#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace pc {

class GameObject;

enum class UIClipping { None, SoftClip };
template <>
struct EnumNames<UIClipping> {
    static constexpr std::pair<UIClipping, const char*> items[] = {{UIClipping::None, "None"},
                                                                   {UIClipping::SoftClip, "SoftClip"}};
};

/// Groups the widgets below it: they draw in the panel's depth order, share its alpha, and with
/// clipping are cut to its clip region (centre and size in the panel's own units, moved by
/// clipOffset, which a scroll view uses to keep the region still while the content moves).
class UIPanel : public Component {
    PC_COMPONENT(UIPanel, Component)
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = a; }
    int Depth() const { return m_Depth; }
    void SetDepth(int d) { m_Depth = d; }
    UIClipping Clipping() const { return m_Clipping; }
    void SetClipping(UIClipping c) { m_Clipping = c; }
    Vector2 ClipCentre() const { return m_ClipCentre; }
    Vector2 ClipSize() const { return m_ClipSize; }
    Vector2 ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(Vector2 o) { m_ClipOffset = o; }
    /// The clip region: centre (x, y) and size in the panel's units.
    void SetRect(float x, float y, float width, float height);

    /// Width and height of what the panel shows: its clip region when it clips, else the screen in UI units.
    Vector2 ViewSize() const;
    float Width() const { return ViewSize().x; }
    float Height() const { return ViewSize().y; }
    /// The clip region in panel units (lower-left corner and size), offset included.
    Rect FinalClipRegion() const;
    /// The screen rectangle the clipping panels from go up allow; false when none clips.
    static bool ScreenClip(const GameObject* go, Rect& out);
    /// The nearest panel of go or its parents, or null.
    static UIPanel* Of(const GameObject* go);

private:
    friend struct UIPanelFields;
    float m_Alpha = 1;
    int m_Depth = 0;
    UIClipping m_Clipping = UIClipping::None;
    Vector2 m_ClipCentre;
    Vector2 m_ClipSize{300, 200};
    Vector2 m_ClipOffset;
};

}  // namespace pc
