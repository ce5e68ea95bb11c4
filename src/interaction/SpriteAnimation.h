#pragma once
#include <string>
#include <vector>

#include "interaction/LastFrameType.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace pc {

class UISprite;

/// Flips the UISprite on its object through the atlas pictures whose names start with m_Prefix
/// (sorted by name), one picture per frame time, forward or backward, once or looping. Frame i
/// lasts m_FixedDeltas[i] (m_DefaultDelta each when the list is empty).
class SpriteAnimation : public Component {
    PC_COMPONENT(SpriteAnimation, Component)
public:
    float m_Delay = 0;
    std::string m_Prefix;
    bool m_Loop = true;
    bool m_AutoPlay = true;
    bool m_StartHide = false;
    bool m_PixelPerfect = false;
    LastFrameType m_LastFrameType = LastFrameType::Null;
    float m_DefaultDelta = 0.1f;
    int m_StartFrame = 0;
    std::vector<float> m_FixedDeltas;
    bool m_Playing = false;
    int m_Frame = 0;
    Ref<UISprite> m_Sprite;
    std::vector<std::string> m_Frames;
    float m_Elapsed = 0;
    bool m_Forward = true;

    const std::string& Prefix() const { return m_Prefix; }
    /// A different prefix rebuilds the frame list.
    void SetPrefix(const std::string& prefix);
    bool IsPlaying() const { return m_Playing; }
    /// Starts from m_StartFrame (forward) or from where it is (backward; from the last frame when at 0).
    void Play(bool forward);
    void Pause() { m_Playing = false; }
    void Resume() { m_Playing = true; }
    /// Stops on frame 0.
    void Stop();
    /// Stops and shows frame i, opaque.
    void ShowFrame(int index);
    void Show();
    void Hide();
    bool IsHidden() const;
    /// Rebuilds m_Frames from the sprite's atlas.
    void RebuildFrames();

    void Start() override;
    void Update() override;

private:
    UISprite* Sprite();
    void ShowPicture(int index);
    float FrameTime(int index) const;
    Routine ShowAfter(float seconds);
};

}  // namespace pc
