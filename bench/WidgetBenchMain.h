// The main() of a benchmark program over windows: an offscreen application,
// a settings file in a temporary folder, every message answered with OK.
#pragma once

#include "core/General.h"
#include "core/MsgBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    General::IniFilePath = dir.filePath(QStringLiteral("Marrowfen.INI"));
    SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::OK); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
