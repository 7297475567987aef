; The installer of LCD Vastrel for 64-bit Windows. The build runs makensis on it
; (dist/windows/CMakeLists.txt) with these defined:
;   VERSION, VERSION_QUAD  the program's version, as 1.0.0 and as 1.0.0.0
;   STAGE                  the program folder as it is handed out (the portable zip holds the same)
;   INSTALL_LIST           what to make there, in order (ListInstallerFiles.cmake made it from STAGE)
;   UNINSTALL_LIST         what to remove, in order
;   ICON                   the program's icon
;   OUTFILE                the installer to write
;
; The program reads its measurement file Vastrel.ini from its own folder, and users fill that file
; in themselves. So the program goes into the user's own programs folder, where the user may edit
; the file without administrator rights, and everything the installer writes belongs to the user:
; the folder, the Start menu's shortcut and the entry among the installed programs (HKCU).
; A measurement file is the user's work: the installer leaves one that is already there, and the
; uninstaller removes one only while it still holds the bytes it was installed with.

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "LCD Vastrel"
!define PUBLISHER "The LCD Vastrel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; Installing again goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright © 2026 the LCD Vastrel developers"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vastrel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The lists name each folder and file of the program folder by its path inside it.
!macro InstallFolder FOLDER
  CreateDirectory "$INSTDIR\${FOLDER}"
!macroend
!macro InstallFile FILE
  File "/oname=$INSTDIR\${FILE}" "${STAGE}/${FILE}"
!macroend
!macro InstallMeasurementFile FILE
  SetOverwrite off
  File "/oname=$INSTDIR\${FILE}" "${STAGE}/${FILE}"
  SetOverwrite on
!macroend

!macro RemoveFile FILE
  Delete "$INSTDIR\${FILE}"
!macroend
; The uninstaller carries the measurement file as it was installed, to compare with what is there.
!macro RemoveMeasurementFile FILE
  File "/oname=$PLUGINSDIR\installed.ini" "${STAGE}/${FILE}"
  Push "$INSTDIR\${FILE}"
  Call un.RemoveIfAsInstalled
!macroend
; A folder goes only when it is empty: anything the user put there, or a changed measurement file,
; keeps it.
!macro RemoveFolder FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

Section
  SetOutPath "$INSTDIR"
  !include "${INSTALL_LIST}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the shortcut, the program works in its own folder, where its help lies.
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\vastrel.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vastrel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  InitPluginsDir
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Pops a measurement file's path and deletes the file if its bytes are those of
; $PLUGINSDIR\installed.ini; a file that is missing or differs stays as it is.
Function un.RemoveIfAsInstalled
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  FileOpen $1 "$0" r
  ${If} $1 != ""
    FileOpen $2 "$PLUGINSDIR\installed.ini" r
    ${Do}
      ClearErrors
      FileReadByte $1 $3
      ${IfThen} ${Errors} ${|} StrCpy $3 "end" ${|}
      ClearErrors
      FileReadByte $2 $4
      ${IfThen} ${Errors} ${|} StrCpy $4 "end" ${|}
      ${If} $3 != $4
      ${OrIf} $3 == "end"
        ${ExitDo}
      ${EndIf}
    ${Loop}
    FileClose $2
    FileClose $1
    ${If} $3 == $4
      Delete "$0"
    ${EndIf}
  ${EndIf}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
