/*
 * Shows the update popup in the application's language and turns a button press into one answer.
 * Show stores the receiver and fills the labels, and OnButtonEvent and Hide both end in Close,
 * which is the one place that answers. A press on the update button runs through Close to the
 * manager's wrapper, which clears its visible mark and then calls the original receiver.
 */
#include "framework/app/update/AppUpdateNotifyPopupView.h"

#include <map>
#include <utility>

#include "framework/app/App.h"

namespace Orrivane::Core::AppUpdateNotify {

namespace {

using platform::SystemLanguage;

const std::map<SystemLanguage, AppUpdateNotifyPopupView::LocalizeText>& TextSet() {
    // Built on the first call and constant from then on, so the pointers TextOf returns into it
    // stay valid while the process runs.
    static const std::map<SystemLanguage, AppUpdateNotifyPopupView::LocalizeText> textSet = {
        {SystemLanguage::English, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
        {SystemLanguage::Japanese,
         {"知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"}},
        {SystemLanguage::Korean,
         {"Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"}},
        {SystemLanguage::ChineseSimplified, {"注意", "此功能需要更新。", "更新", "现在不要"}},
        {SystemLanguage::ChineseTraditional, {"注意", "此功能需要更新。", "更新", "現在不要"}},
        {SystemLanguage::German,
         {"Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN", "Nicht jetzt"}},
        {SystemLanguage::French,
         {"Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR", "Pas maintenant"}},
        {SystemLanguage::Spanish,
         {"Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"}},
        {SystemLanguage::Thai, {"สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"}},
        {SystemLanguage::Indonesian,
         {"Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"}},
        {SystemLanguage::Portuguese,
         {"Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"}},
        {SystemLanguage::Arabic, {"يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"}},
        {SystemLanguage::Turkish,
         {"Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"}},
        {SystemLanguage::Italian,
         {"Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO", "Non adesso"}},
        {SystemLanguage::Russian,
         {"Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"}},
    };
    return textSet;
}

// A template may lack a label; its text is then skipped.
void Write(platform::TextMeshProUGUI* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

const AppUpdateNotifyPopupView::LocalizeText* AppUpdateNotifyPopupView::TextOf(SystemLanguage language) {
    const auto found = TextSet().find(language);
    return found != TextSet().end() ? &found->second : nullptr;
}

void AppUpdateNotifyPopupView::Show(HideCallback onHideCallback) {
    _lockedButtons = false;
    // Stored before the texts are looked up, because the failure path below answers through Close,
    // which takes the receiver from this field.
    _onHideCallback = std::move(onHideCallback);
    const LocalizeText* text = TextOf(App::Language());
    // A language without an entry gets the English texts. The second check can fail only if the
    // English entry is taken out of the table.
    if (text == nullptr) {
        text = TextOf(SystemLanguage::English);
    }
    if (text == nullptr) {
        Close(EResult::FailedToShow);
        return;
    }
    gameObject().SetActive(true);
    Fill(*text);
}

void AppUpdateNotifyPopupView::Hide() {
    Close(EResult::NotNow);
}

void AppUpdateNotifyPopupView::OnButtonEvent(platform::Button& button) {
    // Drops presses that arrive after the answer, such as a second tap or a tap on the other
    // button.
    if (_lockedButtons) {
        return;
    }
    // Buttons are told apart by address, so a press on any other button does nothing and leaves
    // the popup open.
    if (&button == BTN_Update) {
        Close(EResult::Update);
    } else if (&button == BTN_NotNow) {
        Close(EResult::NotNow);
    }
}

void AppUpdateNotifyPopupView::Fill(const LocalizeText& text) {
    Write(TXT_Title, text.Title);
    Write(TXT_Message, text.Message);
    Write(TXT_UpdateCaption, text.Update);
    Write(TXT_NotNowCaption, text.NotNow);
}

void AppUpdateNotifyPopupView::Close(EResult result) {
    // Locking and hiding come before the receiver runs, because the receiver may show this popup
    // again. Done afterwards, they would close and lock the popup it had just opened.
    _lockedButtons = true;
    gameObject().SetActive(false);
    // The field is emptied before the call for the same reason: a receiver that asks again stores
    // a new one here, and clearing it later would lose that request's answer. It also means a
    // second Close, for example from Hide on a closed popup, finds no receiver and answers nobody.
    HideCallback receiver = std::exchange(_onHideCallback, nullptr);
    if (receiver) {
        receiver(result);
    }
}

}  // namespace Orrivane::Core::AppUpdateNotify
