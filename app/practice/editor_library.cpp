// Finds the practice editor: in the program itself when it is linked with the editor library (tests,
// tools), else in the library in the folder beside the program, loaded now.

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/practice/code_editor.hpp"

namespace kelvara::ui {

namespace {

using EditorFactory = CodeEditor* (*)(QWidget*, const QString&);

const char* const FACTORY = "kelvara_new_code_editor";
// Beside the program, in a folder of its own.
const char* const LIBRARY = "editor/libkelvara_editor.so";

EditorFactory load_factory() {
    if (void* linked = dlsym(RTLD_DEFAULT, FACTORY)) {
        return reinterpret_cast<EditorFactory>(linked);
    }
    QStringList places{QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(LIBRARY))};
#ifdef KELVARA_EDITOR_BUILD_PATH
    // A development build's programs live in several folders of the build tree.
    places.append(QStringLiteral(KELVARA_EDITOR_BUILD_PATH));
#endif
    QString errors;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        if (void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* factory = dlsym(library, FACTORY)) {
                return reinterpret_cast<EditorFactory>(factory);
            }
        }
        errors += QString::fromLocal8Bit(dlerror()) + QLatin1Char('\n');
    }
    qFatal("Cannot load the code editor (%s): %s", LIBRARY, qPrintable(errors));
}

}  // namespace

CodeEditor* new_code_editor(QWidget* parent, const QString& code) {
    static const EditorFactory factory = load_factory();
    return factory(parent, code);
}

}  // namespace kelvara::ui
