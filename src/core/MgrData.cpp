/*
 * Keeps the castle map's entry count and the prince's last position in memory, and passes the rate
 * interval through to the settings store.
 */
#include "core/MgrData.h"

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SettingsStore.h"

namespace pc {

PC_REGISTER(MgrData) {
    r.Field("_InAppSelectLevelRateOpenNum", &MgrData::m_InAppSelectLevelRateOpenNum)
        .Field("m_PrincePos", &MgrData::m_PrincePos);
}

int MgrData::CenterRateInterval() { return SettingsStore::Get().GetInt(CenterRateIntervalKey, 0); }

void MgrData::SetCenterRateInterval(int value) { SettingsStore::Get().SetInt(CenterRateIntervalKey, value); }

void MgrData::OnCastleMapEntered(GameObject* mapPrince) {
    // Tested before the count goes up: counts 4 and 9 are the fifth and tenth entries.
    if (m_InAppSelectLevelRateOpenNum % 5 == 4) App::Instance().Prefab().CreatReviewView();
    ++m_InAppSelectLevelRateOpenNum;
    if (mapPrince && !(m_PrincePos == Vector3::Zero())) mapPrince->SetPosition(m_PrincePos);
}

}  // namespace pc
