# Precompiled headers: the Qt and standard headers that most files include,
# parsed once per build instead of once per file. The library compiles them;
# the program, the fuzz targets and the benchmarks reuse the library's; the
# tests reuse the test support's, which adds GoogleTest and QtTest.
# -DVERZALEN_PCH=OFF builds without them (each file then has to include what
# it uses by itself, which the build with them does not show).
option(VERZALEN_PCH "Precompile the Qt and standard headers most files include" ON)

set(VERZALEN_PCH_HEADERS
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QString> <QStringList> <QTimer> <QProcess>
  <QApplication> <QWidget> <QLabel> <QComboBox> <QCheckBox> <QPushButton>
  <algorithm> <array> <cmath> <functional> <memory> <optional> <utility> <vector>)
set(VERZALEN_PCH_TEST_HEADERS <gtest/gtest.h> <QTest>)

# verzalen_precompiled(<target> [FROM <target>] [HEADERS <header>...]):
# <target> compiles its own headers, or reuses those of FROM.
function(verzalen_precompiled target)
  if(NOT VERZALEN_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "" "FROM" "HEADERS" ${ARGN})
  if(PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${PCH_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${PCH_HEADERS})
  endif()
endfunction()
