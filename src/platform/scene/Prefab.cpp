/*
 * Makes each copy in two stages, a detached build and then attachment, so a DocumentError is
 * logged before parent or scene is touched.
 */
#include "platform/scene/Prefab.h"

#include "platform/scene/AssetBundle.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace pc {

// The object pointer is not owned: it must point into doc, which m_Doc keeps alive, or otherwise
// outlive this Prefab.
Prefab::Prefab(std::shared_ptr<const Document> doc, const nlohmann::json* object, std::string name,
               std::weak_ptr<AssetBundle> bundle)
    : m_Doc(std::move(doc)), m_Object(object), m_Name(std::move(name)), m_Bundle(std::move(bundle)) {}

GameObject* Prefab::Instantiate(GameObject* parent) const {
    std::unique_ptr<GameObject> built;
    try {
        built = Instantiator::BuildOne(m_Doc, *m_Object);
    } catch (const DocumentError& e) {
        Log::Error(std::string("Template \"") + m_Name + "\": " + e.what());
        return nullptr;
    }
    // A copy can still be made once the bundle is gone. Tracking comes first because built is
    // moved from just below.
    if (auto b = m_Bundle.lock()) b->TrackInstance(built->Id());
    if (parent) return parent->AdoptChild(std::move(built));
    return World::Get().Active().AddRoot(std::move(built));
}

}  // namespace pc
