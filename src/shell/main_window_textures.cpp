// The main window's texture refresh after a base level was read, or failed to read.
#include <QFileInfo>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "compile/base_level.h"
#include "main_window.h"
#include "texture_window.h"
#include "textures/texture_upload.h"
#include "tool_window.h"
#include "view/scene.h"
#include "view/viewport.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
// Makes the panel's GL context current; false before the panel has one.
bool PanelContextCurrent(TForm1& w) {
    view::TGLViewport& viewport = w.Viewport();
    return viewport.context_ready && viewport.Surface() && viewport.Surface()->MakeCurrent();
}
}  // namespace

bool TForm1::LoadBaseLevel(const std::string& path, QString* failure) {
    const BaseLevelRead read = ReadBaseLevel(path, *level_, session_);
    if (!read.ok) {
        *failure = QString::fromStdString(read.window_message);
        AfterBaseLevelFailed();
        return false;
    }
    AfterBaseLevelRead();
    return true;
}

void TForm1::ShowStatusMessage(const QString& text) {
    StatusMessage->setText(text);
    StatusMessage->setToolTip(text);
    if (text.isEmpty()) return;
    messages_.Add(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(), text.toStdString());
    if (MessageLogWindow && MessageLogWindow->isVisible()) ShowMessageLog();
}

void TForm1::ShowMessageLog() {
    if (!MessageLogWindow) {
        MessageLogWindow = new QDialog(this);
        MessageLogWindow->setObjectName(QStringLiteral("MessageLog"));
        MessageLogWindow->setWindowTitle(tr("Komunikaty"));
        auto* layout = new QVBoxLayout(MessageLogWindow);
        auto* text = new QPlainTextEdit(MessageLogWindow);
        text->setObjectName(QStringLiteral("MessageLogText"));
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        layout->addWidget(text);
        MessageLogWindow->resize(640, 320);
    }
    auto* text = MessageLogWindow->findChild<QPlainTextEdit*>(QStringLiteral("MessageLogText"));
    text->setPlainText(QString::fromStdString(messages_.Text()));
    text->moveCursor(QTextCursor::End);  // the newest in sight
    if (!MessageLogWindow->isVisible()) {
        MessageLogWindow->show();
        MessageLogWindow->raise();
    }
}

void TForm1::FlashChangedSectors(const std::vector<int>& sectors) {
    if (!flash_timer_) {
        flash_timer_ = new QTimer(this);
        flash_timer_->setSingleShot(true);
        connect(flash_timer_, &QTimer::timeout, this, [this] {
            Scene().changed_sectors.clear();
            Redraw(kRedrawNothing);
        });
    }
    Scene().changed_sectors = sectors;
    flash_timer_->start(kFlashMilliseconds);
}

void TForm1::AfterBaseLevelRead() {
    const TrLevel& level = Level();
    if (level.kind < 1) return;
    Form8->FillTextureWindow(level);
    // The GL texture set of the level, in the 3D panel's context; the textured mode draws from then on.
    auto upload = [this] {
        if (Level().kind < 1 || !PanelContextCurrent(*this)) return;
        if (uploaded_textures_ > 0) textures::DeleteTextureSet(uploaded_textures_);
        uploaded_textures_ = textures::BuildTextureSet(Level());
        Scene().textures_loaded = true;
        Viewport().Redraw();
    };
    if (PanelHasGL()) {
        if (Viewport().context_ready) {
            upload();
        } else if (auto* gl = qobject_cast<GLViewPanel*>(Panel1)) {
            // The panel makes its context when first shown: the set follows then.
            connect(gl, &GLViewPanel::contextReady, this, upload, Qt::SingleShotConnection);
        }
    }
    // The first choice goes into all four texture spin edits and their previews ("Image1" to
    // "Image4" of the tool window's "Tekstury" page).
    const int first = Form8->hovered_texture;
    for (int k = 1; k <= 4; ++k) {
        if (auto* image = Form2->findChild<QLabel*>(QStringLiteral("Image%1").arg(k))) TexturePreview(level, first, image);
        Form2->SetTextureSpin(k, first);
    }
    ShowObjectTypes();
    const QString name = QFileInfo(QString::fromStdString(session_.last_base_level)).fileName();
    // %n: English has a form for one texture; Polish, without a translator, keeps the one form.
    ShowStatusMessage(tr("Poziom bazowy %1: %n tekstur", nullptr, int(level.num_object_textures & 0xFFFF)).arg(name));
}

void TForm1::AfterBaseLevelFailed() {
    // The record holds no base level now: nothing of the previous one may stay on screen or be laid.
    Form8->FillTextureWindow(Level());
    Form8->hovered_texture = 0;
    Form8->hovered_tile = 0;
    Form8->hovered_tile_height = 0;
    Form8->hovered_column = -1;
    Form8->setWindowTitle(tr("TEKSTURY"));
    for (int k = 1; k <= 4; ++k)
        if (QLabel* image = Form2->TexturePreview(k)) image->setPixmap(QPixmap());
    Scene().textures_loaded = false;
    if (uploaded_textures_ > 0 && PanelContextCurrent(*this)) {
        textures::DeleteTextureSet(uploaded_textures_);
        uploaded_textures_ = 0;
    }
    Viewport().Redraw();
    ShowStatusMessage(tr("Brak poziomu bazowego: brak tekstur"));
    ShowObjectTypes();
}

}  // namespace vm::shell
