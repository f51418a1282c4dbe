// The main window's texture refresh after a base level was read.
#include <QLabel>

#include "main_window.h"
#include "texture_window.h"
#include "textures/texture_upload.h"
#include "tool_window.h"
#include "view/scene.h"
#include "view/viewport.h"
#include "view_panel.h"

namespace vm::shell {

namespace {
// The GL texture set of the level, in the 3D panel's context; the textured mode draws from then on.
void UploadTextureSet(TForm1& w) {
    view::TGLViewport& viewport = w.Viewport();
    if (!viewport.context_ready || !viewport.Surface() || !viewport.Surface()->MakeCurrent()) return;
    textures::BuildTextureSet(w.Level());
    w.Scene().textures_loaded = true;
    viewport.Redraw();
}
}  // namespace

void TForm1::AfterBaseLevelRead() {
    const TrLevel& level = Level();
    if (level.kind < 1) return;
    Form8->FillTextureWindow(level);
    if (PanelHasGL()) {
        if (Viewport().context_ready) {
            UploadTextureSet(*this);
        } else if (auto* gl = qobject_cast<GLViewPanel*>(Panel1)) {
            // The panel makes its context when first shown: the set follows then.
            connect(gl, &GLViewPanel::contextReady, this, [this] { UploadTextureSet(*this); },
                    Qt::SingleShotConnection);
        }
    }
    // The first choice goes into all four texture spin edits and their previews ("Image1" to
    // "Image4" of the tool window's "Textury" page).
    const int first = Form8->hovered_texture;
    for (int k = 1; k <= 4; ++k) {
        if (auto* image = Form2->findChild<QLabel*>(QStringLiteral("Image%1").arg(k))) TexturePreview(level, first, image);
        Form2->SetTextureSpin(k, first);
    }
    ShowObjectTypes();
}

}  // namespace vm::shell
