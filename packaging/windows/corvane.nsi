; Per-user installer for 64-bit Windows: no administrator rights, installed
; under %LOCALAPPDATA%\Programs\CorVane unless /D= names another folder, a
; Start-menu entry, the folder on the user's Path for the console front
; corvane.com, and an uninstall entry under HKCU.
; scripts/windows-installer.sh builds it:
; makensis -DSTAGE=<folder to install> -DUNINSTALL_LIST=<its Delete and RMDir lines>
;   -DOUTFILE=<installer> -DVERSION=<a.b.c.d> -DICON=<.ico> [-DSIGN=<command signing a file>]
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include LogicLib.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CorVane"

Name "CorVane"
OutFile "${OUTFILE}"
; The uninstaller is signed before it is packed, so the installed copy carries
; the signature.
!ifdef SIGN
  !uninstfinalize '${SIGN} "%1"'
!endif

InstallDir "$LOCALAPPDATA\Programs\CorVane"
Icon "${ICON}"
UninstallIcon "${ICON}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "CorVane"
VIAddVersionKey /LANG=1033 "FileDescription" "CorVane Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT licence"

Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Finds the install folder on the user's Path. NSIS strings hold
; NSIS_MAX_STRLEN - 1 characters, so a value that would not fit whole is left
; alone rather than cut: the error flag says so. $R0 is the value as stored
; (%variables% unexpanded), $R1 the offset of ";$INSTDIR;" in ";$R0;", or -1.
!macro FIND_IN_PATH un
Function ${un}FindInPath
  ClearErrors
  ReadRegStr $R0 HKCU "Environment" "Path"
  ${If} ${Errors}
    ; Absent, or there but too long to read.
    StrCpy $R1 0
    ${Do}
      EnumRegValue $R2 HKCU "Environment" $R1
      ${If} $R2 == "Path"
        SetErrors
        Return
      ${EndIf}
      IntOp $R1 $R1 + 1
    ${LoopUntil} $R2 == ""
    ClearErrors
  ${EndIf}
  StrLen $R1 $R0
  !if "${un}" == ""
    ; Room to append ";$INSTDIR".
    StrLen $R2 $INSTDIR
    IntOp $R1 $R1 + $R2
  !endif
  IntOp $R1 $R1 + 2
  ${If} $R1 >= ${NSIS_MAX_STRLEN}
    SetErrors
    Return
  ${EndIf}
  StrLen $R3 ";$INSTDIR;"
  StrCpy $R1 0
  ${Do}
    StrCpy $R2 ";$R0;" $R3 $R1
    ${If} $R2 == ";$INSTDIR;"
      Return
    ${EndIf}
    IntOp $R1 $R1 + 1
  ${LoopUntil} $R2 == ""
  StrCpy $R1 -1
FunctionEnd
!macroend
!insertmacro FIND_IN_PATH ""
!insertmacro FIND_IN_PATH "un."

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\CorVane.lnk" "$INSTDIR\corvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "CorVane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "CorVane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\corvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Appended once; a reinstall finds it there and keeps the mark that lets
  ; the uninstaller take it out again.
  Call FindInPath
  ${If} ${Errors}
    DetailPrint "Path too long to extend: call $INSTDIR\corvane.com by its full path"
  ${ElseIf} $R1 < 0
    ${If} $R0 != ""
      StrCpy $R0 "$R0;"
    ${EndIf}
    WriteRegExpandStr HKCU "Environment" "Path" "$R0$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ReadRegDWORD $R0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $R0 == 1
    Call un.FindInPath
    ${IfNot} ${Errors}
    ${AndIf} $R1 >= 0
      ; ";$R0;" without ";$INSTDIR", then without the ";" put around it.
      StrCpy $R2 ";$R0;" $R1
      StrLen $R3 ";$INSTDIR"
      IntOp $R3 $R3 + $R1
      StrCpy $R3 ";$R0;" "" $R3
      StrCpy $R0 "$R2$R3" -1 1
      ${If} $R0 == ""
        DeleteRegValue HKCU "Environment" "Path"
      ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" $R0
      ${EndIf}
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}
  Delete "$SMPROGRAMS\CorVane.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The files go last, so that once they are gone the uninstall is done; the
  ; folder goes only if nothing of the user's is left in it.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
