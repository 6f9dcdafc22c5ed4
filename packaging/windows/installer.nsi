; The Windows installer of Zelmaro KVZ, made by makensis from the folder that
; packaging/windows/deploy.cmake gathers. Per-machine (Program Files) when run
; by an administrator, per-user (AppData\Local\Programs) otherwise; /AllUsers
; or /CurrentUser choose on the command line, /S installs silently.
;
; The user's data in AppData, the copies of unsaved generators kept for a
; restart and the journals of generators never saved, outlive an uninstall and
; a new version installed over the old one: the uninstaller removes them only
; when "Odstrániť aj zálohy a denníky" is ticked on its page, or, silently,
; with /ODSTRANIT_DATA (Uninstall.exe /S /ODSTRANIT_DATA).
;
; Defines from CMake: VERSION, VERSION4, VENDOR, STAGE, FILES_NSH, ICON,
; OUTFILE, DATA_FOLDER (organisation\application), ORGANIZATION,
; FILE_TYPE_NAME.

; A 64-bit installer for a 64-bit program (Unicode throughout).
Target amd64-unicode
!if "${DATA_FOLDER}" == ""
  !error "DATA_FOLDER must name the program's folder in AppData"
!endif
SetCompressor /SOLID lzma

!define PRODUCT "Zelmaro KVZ"
!define EXE "kvz.exe"
!define PROG_ID "ZelmaroKVZ.Generator"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZelmaroKVZ"
!define APP_KEY "Software\${VENDOR}\${PRODUCT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${APP_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${APP_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh
!include Sections.nsh
!include "${FILES_NSH}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1051 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1051 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "CompanyName" "${VENDOR}"
VIAddVersionKey /LANG=1051 "FileDescription" "${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=1051 "LegalCopyright" "${VENDOR}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_COMPONENTSPAGE_TEXT_TOP "Zálohy neuložených generátorov a denníky žrebovania ostanú v tomto počítači, aby ich program po novej inštalácii znova ponúkol. Ak ich chcete odstrániť tiež, zaškrtnite to."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovak"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "Program ${PRODUCT} potrebuje 64-bitový Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Section "${PRODUCT}"
  SetShellVarContext current
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}

  !insertmacro KVZ_INSTALL_FILES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; The .kvz file type, its icon, "Open" and a place under "Open with".
  WriteRegStr SHCTX "Software\Classes\.kvz" "" "${PROG_ID}"
  WriteRegStr SHCTX "Software\Classes\.kvz\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "${FILE_TYPE_NAME}"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$\"$INSTDIR\${EXE}$\",0"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" "$\"$INSTDIR\${EXE}$\" $\"%1$\""
  WriteRegStr SHCTX "Software\Classes\Applications\${EXE}" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr SHCTX "Software\Classes\Applications\${EXE}\SupportedTypes" ".kvz" ""
  WriteRegStr SHCTX "Software\Classes\Applications\${EXE}\DefaultIcon" "" "$\"$INSTDIR\${EXE}$\",0"
  WriteRegStr SHCTX "Software\Classes\Applications\${EXE}\shell\open\command" "" "$\"$INSTDIR\${EXE}$\" $\"%1$\""
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Apps & features, and where a later installer finds this one.
  WriteRegStr SHCTX "${APP_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${APP_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${EXE}$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\" /$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /$MultiUser.InstallMode /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.${PRODUCT}" SEC_UN_PROGRAM
  SectionIn RO
  SetShellVarContext current
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}

  !insertmacro KVZ_REMOVE_FILES
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ReadRegStr $0 SHCTX "Software\Classes\.kvz" ""
  ${If} $0 == "${PROG_ID}"
    DeleteRegValue SHCTX "Software\Classes\.kvz" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.kvz\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.kvz\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.kvz"
  DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
  DeleteRegKey SHCTX "Software\Classes\Applications\${EXE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${APP_KEY}"
  DeleteRegKey /ifempty SHCTX "Software\${VENDOR}"

  ; The program's settings (window size, scale), in the registry under the
  ; names of its folder in AppData.
  DeleteRegKey HKCU "Software\${DATA_FOLDER}"
  DeleteRegKey /ifempty HKCU "Software\${ORGANIZATION}"
SectionEnd

; What the program keeps in AppData for the user who uninstalls it: the copies
; of unsaved generators and the journals of generators never saved, a board's
; safety net. Only on request; saved .kvz files always stay.
Section /o "un.Odstrániť aj zálohy a denníky" SEC_UN_DATA
  SetShellVarContext current
  RMDir /r "$APPDATA\${DATA_FOLDER}"
  RMDir /r "$LOCALAPPDATA\${DATA_FOLDER}"
  RMDir "$APPDATA\${ORGANIZATION}"
  RMDir "$LOCALAPPDATA\${ORGANIZATION}"
SectionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  ${un.GetParameters} $R0
  ClearErrors
  ${un.GetOptions} $R0 "/ODSTRANIT_DATA" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SEC_UN_DATA}
  ${EndIf}
FunctionEnd
