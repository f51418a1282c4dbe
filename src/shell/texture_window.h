#pragma once
// The texture window "TEXTURY": the base level's textures in three columns by tile size.
#include <QWidget>

namespace vm::shell {

class TForm1;

class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(TForm1* main);

private:
    TForm1* main_;
};

}  // namespace vm::shell
