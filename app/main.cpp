#include "app/style_table.h"
#include "app/tform1.h"
#include "app/ui_texts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(kvz::text::kApplicationTitle);
    QApplication application(argc, argv);
    kvz::style::installFontSubstitutions();

    TForm1 form;
    form.showMaximized();
    return application.exec();
}
