// The newsletter dialog's texts: the previews for the highlighted recipient,
// inserting placeholders, the wrap width, the character adjustment, the count
// and size refresh, the information message and links opened by double click.
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/QuotedTextSelect.h"
#include "env/ini/Ini.h"
#include "mail/NewsletterText.h"
#include "mail/RecipientList.h"
#include "mail/RecipientListBox.h"
#include "mail/expEMAIL.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "services/LinkOpen.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <cmath>

namespace {

const QString kWrapKey = QStringLiteral("NewsletterCR");

QString wrapStored() {
    return IniRead(QString(), QString(), kWrapKey, QStringLiteral("65"));
}

QStringList fieldCaptions() {
    QStringList captions;
    AddressWindow& main = addressWindow();
    for (int i = 0; i < FieldCount; ++i)
        captions << main.Bezeichnung1(i).text();
    return captions;
}

// The quoted text around the cursor, else the word the double click chose.
void linkAtCursorOpen(TextBox& box) {
    QuotedTextSelect(box);
    LinkOpen(Trim(box.SelText()));
}

} // namespace

void expEMAIL::PreviewUpdate(int index) {
    if (index < 0 || index > 1) return;
    StepRunner steps(QStringLiteral("expEMAIL.PreviewUpdate"), StepRunner::Mode::Quiet);
    NewsletterPreviewInput in;
    steps.step(1, [&] { in.text = Text1[size_t(index)]->Text(); });
    steps.step(2, [&] {
        const int highlighted = Liste->ListIndex();
        const int position = highlighted >= 0 ? RecipientPosition(Liste->List(highlighted)) : 0;
        const RecordList& main = addressWindow().Liste();
        RecordSplit(position >= 0 && position < main.ListCount() ? main.List(position) : QString());
        in.values = RecordFields;
    });
    steps.step(3, [&] {
        in.captions = fieldCaptions();
        in.body = index == 0;
        in.adjust = mnuZeichenAnpassen->isChecked();
        in.width = NewsletterWrapWidth(wrapStored());
    });
    QString preview;
    steps.step(4, [&] { preview = NewsletterPreview(in); });
    steps.step(5, [&] {
        TextBox* target = Text2[size_t(index)];
        target->setText(preview);
        target->setSelStart(NewsletterPreviewCursor(Text1[size_t(index)]->SelStart(), int(preview.size())));
    });
}

void expEMAIL::Text1_Change(int index) {
    PreviewUpdate(index);
}

void expEMAIL::befFeldEinfg_Click(int index) {
    QListWidgetItem* chosen = ListeFelder->currentItem();
    if (!chosen || !chosen->isSelected()) return;
    QString text = Trim(chosen->text());
    if (!text.endsWith(u'}') && !text.startsWith(u'{')) text = u'{' + text + QStringLiteral("} ");
    TextBox* target = Text1[size_t(index)];
    target->setSelText(text);
    target->setFocus();
    ListeFelder->clearSelection();
    ListeFelder->setCurrentItem(nullptr);
}

void expEMAIL::ListeFelder_DblClick() {
    befFeldEinfg_Click(0);
}

void expEMAIL::mnuEingabenCR_Click() {
    const int current = int(Val(wrapStored()));
    const QString answer = InputBox(QStringLiteral("Automatischer Zeilenumbruch bei welcher Zeilenlänge?"),
                                    QStringLiteral("Automatischer Zeilenumbruch"),
                                    Format(double(current <= 10 ? 0 : current), QStringLiteral("0")));
    if (answer.isEmpty()) return;
    // Only a whole number is a width; anything else leaves the setting.
    bool whole = false;
    const int typed = Trim(answer).toInt(&whole);
    if (!whole) return;
    const int width = typed <= 10 ? 1024 : typed;
    IniWrite(QString(), QString(), kWrapKey, Format(double(width), QStringLiteral("0")));
    PreviewUpdate(0);
}

void expEMAIL::mnuZeichenAnpassen_Click() {
    if (sender() != mnuZeichenAnpassen) mnuZeichenAnpassen->setChecked(!mnuZeichenAnpassen->isChecked());
    PreviewUpdate(0);
}

void expEMAIL::mnuEingabenInfo_Click() {
    MsgBox(MsgTextFormat(NewsletterInfoText(Liste->SelCount(), Liste->ListCount(), Text2[0]->Text().size())),
           vbInformation, QStringLiteral("Newsletter-Info"));
}

void expEMAIL::ZeitInfo_Timer() {
    if (!Liste->isVisibleTo(this)) return;
    ZeitInfo->stop();
    SelectedCount = Liste->SelCount();
    Rahmen1->setTitle(NewsletterCountLine(SelectedCount, Liste->ListCount()));
    PreviewUpdate(0);
    PreviewUpdate(1);
    MailSize = Text2[0]->Text().size() + Text2[1]->Text().size();
    if (!AttachmentPath.isEmpty() && FileExists(AttachmentPath)) MailSize += QFileInfo(AttachmentPath).size();
    Bezeichnung3->setText(NewsletterSizeLine(AttachmentPath, MailSize, SelectedCount));
}

void expEMAIL::Text1_DblClick(int index) {
    linkAtCursorOpen(*Text1[size_t(index)]);
}

void expEMAIL::Text2_DblClick(int index) {
    linkAtCursorOpen(*Text2[size_t(index)]);
}
