#include "objects/autosave_objects.h"

#include <filesystem>

#include "objects/items_file.h"
#include "objects/objects_history.h"
#include "project/binio.h"
#include "project/file_error.h"
#include "project/project_file.h"
#include "project/translate.h"

namespace vm {

std::vector<AutosaveExtra> AutosaveObjectExtras(const EditorProject& project, const LevelObjects& objects,
                                                int layout_kind) {
    if (layout_kind < 1 || layout_kind > 4) return {};
    try {
        return {{".itm", WriteItemsFile(objects, project, layout_kind)}};
    } catch (const FileError&) {
        return {};
    }
}

uint64_t AutosaveFingerprint(const EditorProject& project, const LevelObjects& objects) {
    // The factor 31 gives the two parts different weights; the unsigned sum may wrap, which does
    // no harm to a fingerprint.
    return ProjectFingerprint(project) * 31 + BytesFingerprint(EncodeObjects(objects));
}

CopyObjects ReadCopyObjects(const AutosaveCopy& copy, const EditorProject& project, int layout_kind) {
    CopyObjects r;
    const std::string items = std::filesystem::path(copy.file).replace_extension(".itm").string();
    if (!FileExists(items)) return r;
    if (layout_kind < 1 || layout_kind > 4) {
        r.message =
            Tr("autosave_objects", "Nie odczytano obiektów kopii: ich układ zależy od poziomu bazowego, który nie jest otwarty.");
        return r;
    }
    try {
        r.objects = LoadItemsFileObjects(items, project, layout_kind);
        r.carried = true;
    } catch (const FileError& e) {
        r.message = Fill(Tr("autosave_objects", "Nie odczytano obiektów kopii: %1"), {e.what()});
    }
    return r;
}

}  // namespace vm
