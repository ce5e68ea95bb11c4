/*
 * Checks a cooked content folder as a whole and gathers everything wrong with it instead of
 * stopping at the first error. Run loads the documents under streaming, build and resources; for
 * each, Collect notes the names it defines or refers to, and CheckDocument builds its objects as a
 * trial. CheckNames comes last, because it compares the names the code expects with the sets
 * filled by the whole walk. Problems and warnings are kept apart: content listed as planned only
 * warns.
 */
#include "ContentValidator.h"

#include <filesystem>

#include "core/ContentNames.h"
#include "core/MgrLoading.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Layers.h"

namespace pc {
namespace fs = std::filesystem;

// A DocumentError ends the trial build, so one call reports at most one of those, while shape
// problems are all listed. Callers pass the assets of a bundle one at a time, so a broken asset
// does not hide the next.
void ContentValidator::CheckDocument(const std::shared_ptr<const Document>& doc, const nlohmann::json& objects) {
    try {
        // Building the objects checks every component type, field and reference; nothing wakes,
        // since the objects never join a scene.
        auto roots = Instantiator::Build(doc, objects);
        // A shape Box2D cannot take would abort the game (or touch nothing) once it wakes.
        for (const auto& root : roots)
            for (const Collider2D* c : root->GetComponentsInChildren<Collider2D>(true))
                if (std::string why = c->ShapeProblem(); !why.empty())
                    m_Problems.push_back(doc->Label() + ": " + c->Owner().Path() + ": " + c->ClassName() + " " + why);
        roots.clear();
    } catch (const DocumentError& e) {
        m_Problems.push_back(e.what());
    }
}

// Searches the whole tree by key name, at any depth and without regard to what the surrounding
// object is. A "tag" counts wherever it appears, so a new document layout needs no change here as
// long as it keeps the key names. `file` is carried along only to say where a reference came from.
void ContentValidator::Collect(const nlohmann::json& j, const std::string& file) {
    if (j.is_object()) {
        if (auto t = j.find("tag"); t != j.end() && t->is_string()) m_Tags.insert(t->get<std::string>());
        // A layer may be given as a number or a name; both end up as a number, so CheckNames
        // compares one form. A name that Layers does not know adds nothing.
        if (auto l = j.find("layer"); l != j.end()) {
            if (l->is_number_integer()) m_Layers.insert(l->get<int>());
            else if (l->is_string())
                if (auto n = Layers::FromName(l->get<std::string>())) m_Layers.insert(*n);
        }
        // Two layouts are accepted: {"Idle": {...}} takes the key as the state's name, and
        // [{"name": "Idle"}] takes the field. Parameters below follow the same pattern.
        if (auto s = j.find("states"); s != j.end()) {
            if (s->is_object())
                for (auto it = s->begin(); it != s->end(); ++it) m_States.insert(it.key());
            if (s->is_array())
                for (const auto& st : *s)
                    if (st.is_object() && st.contains("name") && st["name"].is_string()) m_States.insert(st["name"]);
        }
        if (auto p = j.find("parameters"); p != j.end()) {
            if (p->is_object())
                for (auto it = p->begin(); it != p->end(); ++it) m_Parameters.insert(it.key());
            if (p->is_array())
                for (const auto& pa : *p)
                    if (pa.is_object() && pa.contains("name") && pa["name"].is_string())
                        m_Parameters.insert(pa["name"]);
        }
        if (auto e = j.find("events"); e != j.end() && e->is_array())
            for (const auto& ev : *e) {
                if (!ev.is_object()) continue;
                // "method" wins over "function"; an event with neither gives an empty name and is
                // not recorded.
                std::string method = ev.value("method", ev.value("function", std::string()));
                if (!method.empty()) m_Events.insert(method);
                if (method == names::event::PlaySoundEvent) {
                    auto arg = ev.find("arg");
                    // "string" is consulted only when "arg" is absent. An "arg" that is not a
                    // string is not replaced by it, and no sound is noted.
                    if (arg == ev.end()) arg = ev.find("string");
                    if (arg != ev.end() && arg->is_string())
                        m_SoundRefs.emplace_back(arg->get<std::string>(), file + " (animation event)");
                }
            }
        // An empty name means no sound is referred to, so it is skipped; pictures and template
        // names below are treated alike.
        if (auto a = j.find("_AudioName"); a != j.end() && a->is_string() && !a->get<std::string>().empty())
            m_SoundRefs.emplace_back(a->get<std::string>(), file);
        // A prop's m_AnimName names the template it loads, in lower case.
        if (auto a = j.find("m_AnimName"); a != j.end() && a->is_string() && !a->get<std::string>().empty())
            m_TemplateRefs.emplace_back(MgrLoading::Lower(a->get<std::string>()), file);
        if (auto s = j.find("sprite"); s != j.end() && s->is_string() && !s->get<std::string>().empty())
            m_SpriteRefs.emplace_back(s->get<std::string>(), file);
        // Goes on into every value, including those just read, so a state's nested content is
        // searched as well.
        for (auto it = j.begin(); it != j.end(); ++it) Collect(*it, file);
    } else if (j.is_array()) {
        for (const auto& e : j) Collect(e, file);
    }
}

void ContentValidator::Run() {
    std::error_code ec;
    // Without the root folder every expected name would be reported missing, so one message stands
    // in for them all.
    if (!fs::is_directory(m_Root, ec)) {
        m_Problems.push_back(m_Root + ": no cooked content folder here");
        return;
    }
    // Animation problems are recorded but the document is still returned, so its names count as
    // present. Only a document that fails to load gives null, and its names may then also turn up
    // as missing.
    auto load = [&](const fs::path& p) -> std::shared_ptr<const Document> {
        try {
            auto doc = Document::Load(p.string());
            for (const auto& e : AnimationLibrary::Check(doc)) m_Problems.push_back(e);
            return doc;
        } catch (const DocumentError& e) {
            m_Problems.push_back(e.what());
            return nullptr;
        }
    };
    // With `ec`, a folder that cannot be opened gives an empty walk instead of an exception.
    // CheckNames then reports what should have come from it.
    for (const auto& entry : fs::directory_iterator(m_Root + "/streaming", ec)) {
        if (entry.path().extension() != ".unity3d") continue;
        auto doc = load(entry.path());
        if (!doc) continue;
        const auto& root = doc->Root();
        Collect(root, entry.path().string());
        // A bundle may hold a scene, assets or both, so the two checks are independent. CookScene
        // always writes "objects" beside "scene", which the lookup here relies on.
        if (root.contains("scene")) {
            m_SceneBundles.insert(root["scene"].get<std::string>());
            CheckDocument(doc, root["objects"]);
        }
        if (root.contains("assets") && root["assets"].is_object())
            for (auto it = root["assets"].begin(); it != root["assets"].end(); ++it) {
                m_Templates.insert(it.key());
                // Build takes a list of objects, so the single asset is wrapped in one.
                CheckDocument(doc, nlohmann::json::array({*it}));
            }
    }
    for (const auto& entry : fs::directory_iterator(m_Root + "/build", ec)) {
        if (entry.path().extension() != ".json") continue;
        auto doc = load(entry.path());
        if (!doc) continue;
        Collect(doc->Root(), entry.path().string());
        CheckDocument(doc, doc->Section("objects"));
    }
    // Unlike the other two folders, this one is searched with its subfolders.
    for (const auto& entry : fs::recursive_directory_iterator(m_Root + "/resources", ec)) {
        if (entry.path().extension() != ".json") continue;
        auto doc = load(entry.path());
        if (!doc) continue;
        Collect(doc->Root(), entry.path().string());
        CheckDocument(doc, nlohmann::json::array({doc->Section("object")}));
    }
    // Must stay after the three walks: run earlier, it would find the sets empty and report names
    // that do exist.
    CheckNames();
}

// Compares the name lists with what was collected or with files on disk. Empty entries in the
// lists are skipped by testing the first character.
void ContentValidator::CheckNames() {
    auto missing = [&](const std::string& what) { m_Problems.push_back("missing " + what); };
    // A scene counts by the "scene" value inside its bundle, not by the file's name, although the
    // message suggests the usual file.
    for (const char* s : names::kScenes)
        if (*s && !m_SceneBundles.count(s)) missing("scene \"" + std::string(s) + "\" (streaming/" + s + ".unity3d)");
    for (const char* s : names::kPlannedScenes)
        if (*s && !m_SceneBundles.count(s)) m_Warnings.push_back("scene \"" + std::string(s) + "\" is not made yet");
    for (const char* s : names::kBuiltInScenes)
        if (*s && !fs::is_regular_file(m_Root + "/build/" + s + ".json"))
            missing("built-in scene \"" + std::string(s) + "\"");
    for (const char* v : names::kViews)
        if (*v && !fs::is_regular_file(m_Root + "/resources/" + v + ".json"))
            missing("resource \"" + std::string(v) + "\"");
    for (const char* v : names::kPlannedViews)
        if (*v && !fs::is_regular_file(m_Root + "/resources/" + v + ".json"))
            m_Warnings.push_back("resource \"" + std::string(v) + "\" is not made yet");
    // Shared by the lists of planned names: an absent one warns, a present one says nothing.
    auto planned = [&](const char* kind, const char* name, bool present) {
        if (*name && !present) m_Warnings.push_back(std::string(kind) + " \"" + name + "\" is not made yet");
    };
    for (const char* s : names::kPlannedSounds)
        planned("sound", s, fs::is_regular_file(m_Root + "/resources/Audios/" + s + ".wav"));
    for (const char* t : names::kPlannedTags) planned("tag", t, m_Tags.count(t) > 0);
    for (const char* s : names::kPlannedAnimStates) planned("animation state", s, m_States.count(s) > 0);
    for (const char* p : names::kPlannedAnimParameters) planned("animation parameter", p, m_Parameters.count(p) > 0);
    for (const char* t : names::kTemplates)
        if (*t && !m_Templates.count(t)) missing("template \"" + std::string(t) + "\" (streaming/" + t + ".unity3d)");
    // The names were turned to lower case by Collect, but template keys are kept as written. A
    // prop that says "Lamp" therefore needs a template called "lamp".
    for (const auto& [t, where] : m_TemplateRefs)
        if (!m_Templates.count(t)) missing("template \"" + t + "\" named by " + where + " (m_AnimName)");
    for (const char* s : names::kSounds)
        if (*s && !fs::is_regular_file(m_Root + "/resources/Audios/" + s + ".wav"))
            missing("sound \"" + std::string(s) + "\"");
    // References are a list, not a set, so a missing sound is reported for each place that plays
    // it.
    for (const auto& [s, where] : m_SoundRefs)
        if (!fs::is_regular_file(m_Root + "/resources/Audios/" + s + ".wav"))
            missing("sound \"" + s + "\" played by " + where);
    for (const auto& [a, where] : m_SpriteRefs)
        if (!fs::is_regular_file(m_Root + "/art/" + a + ".png")) missing("picture \"" + a + "\" used by " + where);
    for (const char* t : names::kTags)
        if (*t && !m_Tags.count(t)) missing("tag \"" + std::string(t) + "\" on any object");
    // A negative number marks a layer that has no number to look for.
    for (const auto& l : names::kLayers)
        if (l.number >= 0 && !m_Layers.count(l.number))
            missing("layer " + std::to_string(l.number) + " (\"" + l.name + "\") on any object");
    for (const char* s : names::kAnimStates)
        if (*s && !m_States.count(s)) missing("animation state \"" + std::string(s) + "\" in any controller");
    for (const char* p : names::kAnimParameters)
        if (*p && !m_Parameters.count(p)) missing("animation parameter \"" + std::string(p) + "\" in any controller");
    // An event counts once some clip calls it; whether anything handles it is not examined here.
    for (const char* e : names::kAnimEvents)
        if (*e && !m_Events.count(e)) missing("animation event \"" + std::string(e) + "\" in any clip");
}

}  // namespace pc
