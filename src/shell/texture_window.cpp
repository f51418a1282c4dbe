#include "texture_window.h"

#include "main_window.h"

namespace vm::shell {

TForm8::TForm8(TForm1* main) : QWidget(main, Qt::Window), main_(main) {
    setWindowTitle(QStringLiteral("TEXTURY"));
}

}  // namespace vm::shell
