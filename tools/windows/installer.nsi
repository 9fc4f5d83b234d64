; The Windows installer: a per-user install that needs no administrator rights, with a
; Start-menu entry and an uninstaller. build.sh passes INFO (the names and version, from
; CMake), STAGE (the files to install), FILES (the uninstaller's list of them), ICON and
; OUTFILE.
; 64-bit like the program, which also lets a 64-bit-only Wine run it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${INFO}"
!include "FileFunc.nsh"
!include "MUI2.nsh"

!define APP "Vidoma!"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vidoma"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vidoma"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vidoma.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; What Explorer's Properties show of setup.exe, as of vidoma.exe.
VIProductVersion "${VERSION_DOTTED}"
VIFileVersion "${VERSION_DOTTED}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vidoma.exe" "" "$INSTDIR\vidoma.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vidoma.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run in place (_?=), the uninstaller makes no copy of itself in the temporary folder, which
    ; it could only ask Windows to delete at the next restart.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Settings > Apps shows it: what is installed, the uninstaller included.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${APP}.lnk"
    ; Only the files this installer put there, in case the folder was chosen with others in it.
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The folder of per-user programs that the default place made, if nothing else is in it.
    ${GetParent} "$INSTDIR" $0
    StrCmp $0 "$LOCALAPPDATA\Programs" 0 +2
        RMDir "$0"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The key of every per-user uninstall entry, which writing this one made, if it is empty.
    DeleteRegKey /ifnosubkeys /ifnovalues HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd

; A running program file cannot be deleted: the uninstaller, run in place, leaves itself and the
; folders that hold it; started from its folder by hand, it runs from a copy in a folder of
; the temporary folder ("~nsu..."), which it leaves. A hidden command interpreter deletes that
; file and those folders, if they are empty, three seconds after the uninstaller has ended.
Function un.onUninstSuccess
    StrCpy $1 ""
    StrCmp "$EXEDIR" "$INSTDIR" inPlace
    ${GetFileName} "$EXEDIR" $0
    StrCpy $0 $0 4
    StrCmp $0 "~nsu" cleanUp done
inPlace:
    ${GetParent} "$INSTDIR" $0
    StrCmp $0 "$LOCALAPPDATA\Programs" 0 cleanUp
        StrCpy $1 ' & rmdir "$0" 2>nul'
cleanUp:
    ; Its working folder must not be one it removes.
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/d /q /c ping -n 4 127.0.0.1 >nul & del /f /q "$EXEPATH" & rmdir "$EXEDIR" 2>nul$1' SW_HIDE
done:
FunctionEnd
