#pragma once
// The project file (.vlt): a flat little-endian file holding the build texts, the current room
// and every room in use with the used part of its sector grid and its portal views.
#include <cstdint>
#include <string>
#include <vector>

#include "model.h"

namespace vm {

inline constexpr char kProjectMagic[] = "Vorlund Vlt file";
constexpr uint8_t kProjectVersion = 5;
constexpr std::size_t kProjectHeaderSize = 877;     // version 5
constexpr std::size_t kProjectRoomFixedSize = 86;   // room block before its sector records
constexpr std::size_t kTrSectorFileSize = 8;
constexpr std::size_t kEditorSectorFileSize = 102;
constexpr std::size_t kPortalViewFileSize = 20;
constexpr std::size_t kClosingZeros = 40;

inline constexpr char kOldFormatMessage[] = " Old 2D file format not supported ";
inline constexpr char kErrorOpeningMessage[] = "Error Opening the file!";

// The bytes of a project file (version 5) for the project as it is in memory.
std::vector<uint8_t> EncodeProject(const EditorProject& project);
// A hash of file bytes: what the unsaved-changes mark and the automatic copies compare.
uint64_t BytesFingerprint(const std::vector<uint8_t>& bytes);
// The fingerprint of the project's file bytes as EncodeProject makes them.
uint64_t ProjectFingerprint(const EditorProject& project);

// Writes the project (or a caller-owned image of one) to path. The file is written beside the
// target and renamed over it only once complete. Returns the bytes written. Throws FileError.
std::vector<uint8_t> WriteProjectImage(const EditorProject& image, const std::string& path);

enum class ProjectReadResult {
    Read,            // the file was read into the image
    NotProjectFile,  // the magic differs; nothing more was read
    TooOld,          // version 3 or lower; nothing more was read
};

// Reads a project file into a caller-owned image, checking the magic first and the version
// second. Throws FileError for a file that cannot be read, is cut short or holds counts beyond
// the project's capacities; the image is then left as it was.
ProjectReadResult ReadProjectImage(const std::string& path, EditorProject& image);
// The same on a file already in memory; path only names the file in errors.
ProjectReadResult ReadProjectBytes(std::vector<uint8_t> bytes, const std::string& path, EditorProject& image);

enum class OpenResult {
    Opened,
    OldFormat,       // version 3 or lower, told before the magic is looked at
    NotProjectFile,  // wrong magic: nothing is loaded
};

// Reads the project file for the editor: the version is checked before the magic. Only
// Opened changes the project (cleared, then filled from the file). Throws FileError as
// ReadProjectImage does, leaving the project as it was.
OpenResult OpenProject(const std::string& path, EditorProject& project);

// Writes the project for the editor (version 5) and returns the bytes written. Throws FileError.
inline std::vector<uint8_t> SaveProject(const EditorProject& project, const std::string& path) {
    return WriteProjectImage(project, path);
}

}  // namespace vm
