/*
 * Fills one icon cell from a catalogue entry: caption by language, picture through the inherited
 * Fetch. The entry is copied first, because a later tap takes the store address from that copy.
 */
#include "promotion/AdItem.h"

#include "core/App.h"
#include "core/Language.h"
#include "platform/ui/UILabel.h"
#include "promotion/AdSelection.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PromoUrls.h"

namespace pc {

PC_REGISTER(AdItem) { r.Field("_IconName", &AdItem::m_IconName).Property("m_AppID", &AdItem::AppID); }

Routine AdItem::LoadPicture(const AdItemMessage& item) {
    m_Message = item;
    // A missing caption label is tolerated; the picture is still fetched.
    if (UILabel* label = m_IconName.Get())
        label->SetText(Language::IsChinese() ? item.IconChineseName : item.IconEnglishName);
    return Fetch(PromoUrls::Picture(AdWallFeed::Get().AdUrlRoot(), item.IconAdTexName, ".png"), 100, 100, true);
}

void AdItem::OnPictureClick() { OpenStore(AdSelection::StoreAddress(m_Message, App::Instance().GetExportType())); }

}  // namespace pc
