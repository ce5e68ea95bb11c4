#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace pc {

class Document;

/// Clips and controllers read from content documents, each read once per document and shared
/// by every animator made from it. A document's "controllers" use its own "clips" first, then
/// those of the shared animation document (<resources>/animations.json, when present), which also
/// serves controllers that a document does not hold itself.
class AnimationLibrary {
public:
    static AnimationLibrary& Get();

    /// The controller `name` of `doc` (may be null) or of the shared document. Raises FieldError
    /// when it is bad or found nowhere.
    std::shared_ptr<const AnimatorController> Controller(const std::shared_ptr<const Document>& doc,
                                                         const std::string& name);
    /// The clip `name` of `doc` or of the shared document, or null; raises FieldError when bad.
    std::shared_ptr<const AnimationClip> Clip(const std::shared_ptr<const Document>& doc, const std::string& name);

    /// Reads every clip and controller of a document and lists what is wrong with them (the
    /// content validator's check); an empty list means all is well.
    static std::vector<std::string> Check(const std::shared_ptr<const Document>& doc);

    /// Replaces the shared document (tests; null: none). By default it is loaded on first use.
    void SetSharedDocument(std::shared_ptr<const Document> doc);
    /// Forgets everything read so far.
    void Clear();
    /// Drops what was read from documents that are gone; returns how many were dropped.
    std::size_t Trim();

private:
    AnimationLibrary();
    struct Entry {
        std::weak_ptr<const Document> doc;
        std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
        std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    };
    Entry& EntryFor(const std::shared_ptr<const Document>& doc);
    std::shared_ptr<const AnimationClip> OwnClip(const std::shared_ptr<const Document>& doc, const std::string& name);
    std::shared_ptr<const AnimatorController> OwnController(const std::shared_ptr<const Document>& doc,
                                                            const std::string& name);
    const std::shared_ptr<const Document>& Shared();

    std::map<const Document*, Entry> m_Entries;
    std::shared_ptr<const Document> m_Shared;
    bool m_SharedLoaded = false;
};

}  // namespace pc
