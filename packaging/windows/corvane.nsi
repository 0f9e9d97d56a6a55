; Per-user installer for 64-bit Windows: no administrator rights, installed
; under %LOCALAPPDATA%\Programs\CorVane unless /D= names another folder, a
; Start-menu entry, and an uninstall entry under HKCU.
; scripts/windows-installer.sh builds it:
; makensis -DSTAGE=<folder to install> -DUNINSTALL_LIST=<its Delete and RMDir lines>
;   -DOUTFILE=<installer> -DVERSION=<a.b.c.d> -DICON=<.ico> [-DSIGN=<command signing a file>]
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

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
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\CorVane.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The files go last, so that once they are gone the uninstall is done; the
  ; folder goes only if nothing of the user's is left in it.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
