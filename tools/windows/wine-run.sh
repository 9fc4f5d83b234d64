#!/bin/sh
# Runs a Windows program under Wine for ctest. Wine keeps the host's QT_ variables from Windows
# programs and passes WINEQT_ ones on without the prefix, so the tests' own settings are renamed.
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$var=$(printenv "$var")"
done
exec wine "$@"
