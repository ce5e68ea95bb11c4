/*
 * Makes scene objects from templates and removes them, opens the parental gate and asks for the
 * store review. Template loads and the review run as routines on this component, while a delayed
 * destruction waits in MgrTool. Scene objects that must outlast a wait are held as Ref and read
 * again afterwards, because they may be destroyed in between. The review passes from
 * CreatReviewView through RequestReview to ReviewRoutine, whose two store steps report through a
 * shared ReviewAnswer.
 */
#include "core/MgrPrefab.h"

#include <exception>
#include <memory>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Edition.h"
#include "core/MgrBundle.h"
#include "core/MgrTool.h"
#include "core/ParentGate.h"
#include "core/UiRootLookup.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/services/Log.h"
#include "platform/services/StoreReview.h"

namespace pc {

PC_REGISTER(MgrPrefab) {}

void MgrPrefab::LoadTemplate(GameObject* parent, const std::string& name, ObjectCallback callback,
                             std::function<void()> failed) {
    Ref<GameObject> parentRef(parent);
    // Kept apart from the Ref because a parent that was destroyed and one that was never given
    // both read as null later; only the first must stop the load.
    const bool hasParent = parent != nullptr;
    StartRoutine(App::Instance().Bundle().LoadAsset(
        name, name,
        [parentRef, hasParent, name, callback, failed](std::shared_ptr<Prefab> prefab) {
            if (hasParent && !parentRef) {
                Log::Warning("MgrPrefab.LoadTemplate: the parent of \"" + name + "\" is gone; nothing is made");
                if (failed) failed();
                return;
            }
            GameObject* go = prefab->Instantiate(nullptr);
            if (!go) {
                if (failed) failed();
                return;
            }
            if (GameObject* p = parentRef.Get()) {
                // The copy is made without a parent, so this still reads the template's own
                // position. Setting it again as the local one makes it an offset: stored (2, 1, 0)
                // under an unrotated, unscaled parent at (10, 0, 0) ends at (12, 1, 0) in the
                // world.
                const Vector3 stored = go->Position();
                go->SetParent(p, true);
                go->SetLocalPosition(stored);
            }
            if (callback) callback(go);
        },
        failed));
}

void MgrPrefab::DestroyLater(GameObject* go, float delay) {
    Ref<GameObject> target(go);
    auto destroy = [target] {
        GameObject::Destroy(target.Get());
        AssetCaches::UnloadUnusedAssets();
        AssetCaches::CollectGarbage();
    };
    // DelayCall would put a zero delay off to the next frame, so zero runs here at once. A
    // negative delay does go to DelayCall and runs in the next frame.
    if (delay == 0) destroy();
    else App::Instance().Tool().DelayCall(destroy, delay);
}

void MgrPrefab::CreatReviewView() {
    try {
        RequestReview();
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return;
    }
    // Says only that the request went through without an exception. It is also written when
    // RequestReview returned early because the edition has no in-app review.
    Log::Info("CreatReviewView");
}

void MgrPrefab::RequestReview() {
    if (!Edition::RequestsInAppReview(App::Instance().GetExportType())) return;
    StartRoutine(ReviewRoutine());
}

namespace {

// What the store answered to one step of the review request. The steps are asked outside the
// routine's body, which only waits for the answers: GCC 12 destroys the captures of a lambda
// written inside a co_await expression twice, so routines wait through WaitDone instead.
struct ReviewAnswer {
    bool done = false;
    bool ok = false;
    // Filled only by LaunchFlow, as `info` is only by AskForFlow; the other step leaves the
    // default.
    bool reviewed = false;
    ReviewInfo info;
    bool IsDone() const { return done; }
};

std::shared_ptr<ReviewAnswer> AskForFlow() {
    // Shared between the store's callback and the waiting routine, so the answer stays valid
    // whichever of the two lets go of it first.
    auto answer = std::make_shared<ReviewAnswer>();
    StoreReview::RequestReviewFlow([answer](bool ok, ReviewInfo granted, const std::string&) {
        answer->done = true;
        answer->ok = ok;
        answer->info = granted;
    });
    return answer;
}

std::shared_ptr<ReviewAnswer> LaunchFlow(ReviewInfo info) {
    auto answer = std::make_shared<ReviewAnswer>();
    StoreReview::LaunchReviewFlow(info, [answer](bool ok, bool reviewed, const std::string&) {
        answer->done = true;
        answer->ok = ok;
        answer->reviewed = reviewed;
    });
    return answer;
}

}  // namespace

// The steps must run in this order, since the launch needs the info granted by the first one. A
// refusal at either step ends in a log line and nothing is retried.
Routine MgrPrefab::ReviewRoutine() {
    Log::Info("start: in app review");
    std::shared_ptr<ReviewAnswer> flow = AskForFlow();
    co_await WaitDone(flow);
    if (!flow->ok) {
        Log::Info("requestFlowOperation open url ");
        co_return;
    }
    std::shared_ptr<ReviewAnswer> launch = LaunchFlow(flow->info);
    co_await WaitDone(launch);
    flow->info = ReviewInfo{};
    if (!launch->ok) Log::Info("launchFlowOperation open url ");
    else Log::Info(launch->reviewed ? "review is successful !" : "Open URL over !");
}

GameObject* MgrPrefab::ShowParentLock(std::function<void()> onPass) {
    std::shared_ptr<Prefab> view = Resources::LoadPrefab(names::view::NumLockView);
    if (!view) return nullptr;
    GameObject* go = UiRootLookup::InstantiateView(*view, "MgrPrefab.ShowParentLock");
    if (!go) return nullptr;
    ParentGate* gate = nullptr;
    // ParentGate is not a Component, so the search goes through all components, inactive children
    // included, and cross-casts each one; the first match wins.
    for (Component* c : go->GetComponentsInChildren<Component>(true))
        if ((gate = dynamic_cast<ParentGate*>(c))) break;
    // Without a gate the view is still shown and returned, but `onPass` is dropped. The close
    // action is left empty.
    if (gate) gate->SetActions(std::move(onPass), nullptr);
    else
        Log::Error(std::string("MgrPrefab.ShowParentLock: \"") + names::view::NumLockView + "\" has no gate component");
    return go;
}

}  // namespace pc
