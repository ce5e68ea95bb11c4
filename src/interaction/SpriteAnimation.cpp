/*
 * Steps a UI sprite through a sorted list of atlas pictures, advanced by Update while m_Playing is
 * set. Play rebuilds the list, picks the first frame and starts a routine that makes the sprite
 * opaque after m_Delay. Hiding and showing work through the sprite's alpha, so a paused animation
 * can stay visible and a hidden one can keep running.
 */
#include "interaction/SpriteAnimation.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UISprite.h"

namespace pc {

PC_REGISTER(SpriteAnimation) {
    r.Field("m_Delay", &SpriteAnimation::m_Delay)
        .Field("m_Prefix", &SpriteAnimation::m_Prefix)
        .Field("m_Loop", &SpriteAnimation::m_Loop)
        .Field("m_AutoPlay", &SpriteAnimation::m_AutoPlay)
        .Field("m_StartHide", &SpriteAnimation::m_StartHide)
        .Field("m_PixelPerfect", &SpriteAnimation::m_PixelPerfect)
        .Field("m_LastFrameType", &SpriteAnimation::m_LastFrameType)
        .Field("m_DefaultDelta", &SpriteAnimation::m_DefaultDelta)
        .Field("m_StartFrame", &SpriteAnimation::m_StartFrame)
        .Field("m_FixedDeltas", &SpriteAnimation::m_FixedDeltas)
        .Field("m_Playing", &SpriteAnimation::m_Playing)
        .Field("m_Frame", &SpriteAnimation::m_Frame)
        .Field("m_Sprite", &SpriteAnimation::m_Sprite)
        .Field("m_Frames", &SpriteAnimation::m_Frames)
        .Field("m_Elapsed", &SpriteAnimation::m_Elapsed)
        .Field("m_Forward", &SpriteAnimation::m_Forward)
        .Method("Show", &SpriteAnimation::Show)
        .Method("Hide", &SpriteAnimation::Hide)
        .Method("Stop", &SpriteAnimation::Stop)
        .Method("Pause", &SpriteAnimation::Pause)
        .Method("Resume", &SpriteAnimation::Resume);
}

// Looked up on first use and cached, so it also works before Start; null when the object has no
// UISprite.
UISprite* SpriteAnimation::Sprite() {
    if (!m_Sprite.Get())
        if (auto* sprite = GetComponent<UISprite>()) m_Sprite = sprite;
    return m_Sprite.Get();
}

void SpriteAnimation::SetPrefix(const std::string& prefix) {
    if (prefix == m_Prefix) return;
    m_Prefix = prefix;
    RebuildFrames();
}

void SpriteAnimation::RebuildFrames() {
    UISprite* sprite = Sprite();
    m_Frames.clear();
    if (sprite && !sprite->AtlasName().empty()) {
        // An empty prefix matches every picture in the atlas.
        for (const std::string& picture : sprite->AtlasPictures())
            if (picture.compare(0, m_Prefix.size(), m_Prefix) == 0) m_Frames.push_back(picture);
        // The order is by text, so frame numbers need padding: walk10 sorts before walk2.
        std::sort(m_Frames.begin(), m_Frames.end());
    }
    // Filled just when empty: times set by hand, or filled for an earlier prefix, keep their
    // length and values.
    if (m_FixedDeltas.empty()) m_FixedDeltas.assign(m_Frames.size(), m_DefaultDelta);
}

float SpriteAnimation::FrameTime(int index) const {
    // A list shorter than the frames falls back on the default for the rest.
    if (index >= 0 && index < static_cast<int>(m_FixedDeltas.size())) return m_FixedDeltas[std::size_t(index)];
    return m_DefaultDelta;
}

void SpriteAnimation::ShowPicture(int index) {
    UISprite* sprite = Sprite();
    if (!sprite || index < 0 || index >= static_cast<int>(m_Frames.size())) return;
    const std::string& name = m_Frames[std::size_t(index)];
    if (sprite->SpriteName() != name) sprite->SetSpriteName(name);
    if (m_PixelPerfect) sprite->MakePixelPerfect();
}

void SpriteAnimation::Start() {
    RebuildFrames();
    // A loop would undo hiding or stopping on frame 0, so these end modes override m_Loop.
    if (m_LastFrameType == LastFrameType::Empty || m_LastFrameType == LastFrameType::FirstFrame) m_Loop = false;
    // Comes before Play, whose routine shows the sprite again once m_Delay has passed.
    if (m_StartHide) Hide();
    if (m_AutoPlay) Play(true);
}

Routine SpriteAnimation::ShowAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Show();
}

void SpriteAnimation::Play(bool forward) {
    m_Forward = forward;
    RebuildFrames();
    StartRoutine(ShowAfter(m_Delay));
    // With a delay of 0.5 and a frame time of 0.1 the count starts at -0.5, so the second picture
    // comes about 0.6 s after Play.
    m_Playing = true;
    // The first frame lasts its own time plus the delay.
    m_Elapsed = -m_Delay;
    if (forward) m_Frame = m_StartFrame;
    else if (m_Frame == 0) m_Frame = static_cast<int>(m_Frames.size()) - 1;
    ShowPicture(m_Frame);
}

void SpriteAnimation::Update() {
    if (!m_Playing || m_Frames.size() < 2 || m_FixedDeltas.size() < 2) return;
    m_Elapsed += Time::DeltaTime();
    if (m_Elapsed > FrameTime(m_Frame)) {
        // The excess time is dropped and one update advances one frame at most, so a slow update
        // delays the animation instead of skipping pictures.
        m_Elapsed = 0;
        m_Frame += m_Forward ? 1 : -1;
    }
    // With 8 frames, forward play gets here at index 8 and backward play at -1.
    if (m_Frame < 0 || m_Frame >= static_cast<int>(m_Frames.size())) {
        if (m_LastFrameType == LastFrameType::FirstFrame) Stop();
        else if (m_LastFrameType == LastFrameType::Empty) Hide();
        m_Playing = m_Loop;
        // A forward loop starts again at the start frame, a backward one at the last frame.
        m_Frame = m_Playing && !m_Forward ? static_cast<int>(m_Frames.size()) - 1 : m_StartFrame;
        // Leaves the picture as the end mode set it; with Null that is the last one shown,
        // although m_Frame is already back at the start frame.
        if (!m_Playing) return;
    }
    ShowPicture(m_Frame);
}

void SpriteAnimation::Stop() {
    m_Playing = false;
    m_Frame = 0;
    ShowPicture(0);
}

// m_Frame is not changed, so Resume goes on from the earlier frame. An index out of range keeps
// the picture but still makes the sprite opaque.
void SpriteAnimation::ShowFrame(int index) {
    m_Playing = false;
    ShowPicture(index);
    Show();
}

void SpriteAnimation::Show() {
    if (UISprite* sprite = Sprite()) sprite->SetAlpha(1);
}

void SpriteAnimation::Hide() {
    if (UISprite* sprite = Sprite()) sprite->SetAlpha(0);
}

// Being const, it reads the cached handle without filling it, and answers false while no sprite
// has been looked up.
bool SpriteAnimation::IsHidden() const {
    UISprite* sprite = m_Sprite.Get();
    return sprite && sprite->Alpha() == 0;
}

}  // namespace pc
