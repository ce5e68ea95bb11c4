/*
 * Hands out clips and controllers parsed from content documents and caches them under the document
 * they came from. A lookup tries the caller's document first and falls back on the shared one,
 * which is loaded when first needed. Controllers get their clips through the same two-step lookup
 * while being parsed, so reading a controller can fill the clip cache too. A clip or controller
 * that fails to parse raises and is not cached, so the next request parses it again.
 */
#include "platform/anim/AnimationLibrary.h"

#include <filesystem>

#include "platform/scene/AssetCaches.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/ReadContext.h"
#include "platform/services/Log.h"

namespace pc {

// The instance is never deleted, which keeps the `this` captured by the cache callback valid
// through static destruction.
AnimationLibrary& AnimationLibrary::Get() {
    static AnimationLibrary* library = new AnimationLibrary();
    return *library;
}

AnimationLibrary::AnimationLibrary() {
    AssetCaches::Register("animation", [this](bool) { return Trim(); });
}

const std::shared_ptr<const Document>& AnimationLibrary::Shared() {
    if (!m_SharedLoaded) {
        // Set before the load, so a missing or broken file is tried once; m_Shared then stays null
        // until Clear() or SetSharedDocument() is called.
        m_SharedLoaded = true;
        std::string path = ContentPaths::Resources() + "/animations.json";
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            try {
                m_Shared = Document::Load(path);
            } catch (const DocumentError& e) {
                Log::Error(std::string("Animation: ") + e.what());
            }
        }
    }
    return m_Shared;
}

// The old entry is erased by address, so this must come before the pointer is replaced. Marking
// the document as loaded even when it is null keeps the default file from being read afterwards.
void AnimationLibrary::SetSharedDocument(std::shared_ptr<const Document> doc) {
    if (m_Shared) m_Entries.erase(m_Shared.get());
    m_Shared = std::move(doc);
    m_SharedLoaded = true;
}

void AnimationLibrary::Clear() {
    m_Entries.clear();
    m_Shared.reset();
    m_SharedLoaded = false;
}

// Counts clips and controllers, not documents: a vanished document with 3 clips and 1 controller
// adds 4. The shared document is held by m_Shared, so its entry stays.
std::size_t AnimationLibrary::Trim() {
    std::size_t dropped = 0;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.doc.expired()) {
            dropped += it->second.clips.size() + it->second.controllers.size();
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

// A key seen for the first time gets an entry with an empty weak pointer, which counts as expired,
// so new and stale entries go through the same reset. Callers rule out a null document first.
AnimationLibrary::Entry& AnimationLibrary::EntryFor(const std::shared_ptr<const Document>& doc) {
    Entry& e = m_Entries[doc.get()];
    // A new document may sit at the address of one that is gone.
    if (e.doc.expired() || e.doc.lock() != doc) e = Entry{doc, {}, {}};
    return e;
}

// Null means that the document has no such clip, which lets Clip() go on to the shared document. A
// clip that is present but bad raises instead, so a shared clip of the same name never hides the
// error.
std::shared_ptr<const AnimationClip> AnimationLibrary::OwnClip(const std::shared_ptr<const Document>& doc,
                                                               const std::string& name) {
    if (!doc) return nullptr;
    const auto& section = doc->Section("clips");
    if (!section.is_object() || !section.contains(name)) return nullptr;
    Entry& e = EntryFor(doc);
    if (auto it = e.clips.find(name); it != e.clips.end()) return it->second;
    auto clip = AnimationClip::FromJson(name, section[name]);
    e.clips[name] = clip;
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::shared_ptr<const Document>& doc,
                                                            const std::string& name) {
    if (auto c = OwnClip(doc, name)) return c;
    if (doc == Shared()) return nullptr;
    return OwnClip(Shared(), name);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::OwnController(const std::shared_ptr<const Document>& doc,
                                                                          const std::string& name) {
    if (!doc) return nullptr;
    const auto& section = doc->Section("controllers");
    if (!section.is_object() || !section.contains(name)) return nullptr;
    Entry& e = EntryFor(doc);
    if (auto it = e.controllers.find(name); it != e.controllers.end()) return it->second;
    // Clips are looked up from the document that holds the controller. A controller taken from the
    // shared document therefore sees shared clips only, even when another document asked for it.
    auto controller =
        AnimatorController::FromJson(name, section[name], [&](const std::string& clip) { return Clip(doc, clip); });
    // Reading clips may have added entries; look the entry up again.
    EntryFor(doc).controllers[name] = controller;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::shared_ptr<const Document>& doc,
                                                                       const std::string& name) {
    if (auto c = OwnController(doc, name)) return c;
    if (doc != Shared())
        if (auto c = OwnController(Shared(), name)) return c;
    throw FieldError("unknown animation controller \"" + name + "\"" +
                     (doc ? " (not in \"controllers\" of " + doc->Label() + " nor in the shared animations)"
                          : " (not in the shared animations)"));
}

// Errors are caught per item, so one bad clip does not hide the next. Items that parse stay cached
// for later use.
std::vector<std::string> AnimationLibrary::Check(const std::shared_ptr<const Document>& doc) {
    std::vector<std::string> errors;
    if (!doc) return errors;
    AnimationLibrary& lib = Get();
    for (const char* sectionName : {"clips", "controllers"}) {
        const auto& section = doc->Section(sectionName);
        if (section.is_null()) continue;
        if (!section.is_object()) {
            errors.push_back(doc->Label() + ": \"" + sectionName + "\" must be an object");
            continue;
        }
        for (auto it = section.begin(); it != section.end(); ++it) {
            try {
                if (std::string(sectionName) == "clips") lib.OwnClip(doc, it.key());
                else lib.OwnController(doc, it.key());
            } catch (const FieldError& e) {
                errors.push_back(doc->Label() + ": " + e.what());
            }
        }
    }
    return errors;
}

}  // namespace pc
