; SPDX-FileCopyrightText: 2026 KelVora developers
; SPDX-License-Identifier: MIT
;
; The Windows installer, built by scripts/windows.sh with NSIS:
;   makensis -DBUILD=build-windows -DICON=data/icons/kelvora.ico -DOUTFILE=... kelvora.nsi
; BUILD holds installer/about.nsh (the name, version and words, from CMake) and the lists of the
; program's files that scripts/windows.sh writes beside it, from the folder the zip holds.
;
; Per user and without administrator rights: the program goes into the user's own programs
; folder, its Start-menu shortcut starts it in %LOCALAPPDATA%\KelVora, where kelvora.log then is,
; and Settings > Apps lists it. Silently: kelvora-setup.exe /S [/STARTATSIGNIN=yes|no], and
; "%LOCALAPPDATA%\Programs\KelVora\uninstall.exe" /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${BUILD}/installer/about.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
; where the log lands: the user's own local folder, which Windows neither roams nor syncs, so that
; a line rewritten every minute stays on this machine and is always writable
!define LOG_FOLDER "$LOCALAPPDATA\${NAME}"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
!define SIGN_IN_SHORTCUT "$SMSTARTUP\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup: ${SUMMARY}"
VIAddVersionKey "CompanyName" "${VENDOR}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME} now"
!define MUI_FINISHPAGE_RUN_FUNCTION StartFromShortcut
!define MUI_FINISHPAGE_TEXT "${NAME} is installed. It keeps its log, kelvora.log, and the history of its runs, runs.csv, in $LOCALAPPDATA\${NAME}.$\r$\n$\r$\nWindows may hide the titles of taskbar buttons, and with them the running time: Settings > Personalisation > Taskbar > Taskbar behaviours > Combine taskbar buttons and hide labels: Never."
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The process id of a KelVora started from this installation, or 0.
Var running
; Whether this install closed one, to start it again when it is done.
Var closed

!macro FIND_RUNNING UN
Function ${UN}FindRunning
    StrCpy $running 0
    ; a snapshot of the processes (TH32CS_SNAPPROCESS), each one's program asked by its process id
    System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'
    ${If} $0 P= -1
        Return
    ${EndIf}
    ; PROCESSENTRY32W, 568 bytes on 64-bit Windows: its size first, the process id at byte 8
    System::Alloc 568
    Pop $1
    System::Call '*$1(i 568)'
    System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
    ${DoWhile} $2 <> 0
        System::Call '*$1(i, i, i .r3)'
        ; PROCESS_QUERY_LIMITED_INFORMATION
        System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r4'
        ${If} $4 P<> 0
            System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r5, *i ${NSIS_MAX_STRLEN}) i .r6'
            System::Call 'kernel32::CloseHandle(p r4)'
            ${If} $6 <> 0
            ${AndIf} $5 == "$INSTDIR\kelvora.exe"
                StrCpy $running $3
                ${Break}
            ${EndIf}
        ${EndIf}
        System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
    ${Loop}
    System::Free $1
    System::Call 'kernel32::CloseHandle(p r0)'
FunctionEnd
!macroend
!insertmacro FIND_RUNNING ""
!insertmacro FIND_RUNNING "un."

; Closes a KelVora started from this installation, as its close button would, before a file of it
; changes: a program half replaced would not start. Asked first when someone is watching; its count
; starts again at the next start. One that does not close leaves everything as it was.
!macro CLOSE_RUNNING UN
Function ${UN}CloseRunning
    Call ${UN}FindRunning
    ${If} $running == 0
        Return
    ${EndIf}
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "${NAME} is running and must close first; its count starts again when it is started next.$\r$\n$\r$\nClose it?" /SD IDOK IDOK close
    SetErrorLevel 2
    Quit
close:
    ; SYNCHRONIZE, to wait for its end
    System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i $running) p .r0'
    nsExec::Exec '"$SYSDIR\taskkill.exe" /PID $running'
    Pop $1
    System::Call 'kernel32::WaitForSingleObject(p r0, i 10000) i .r1'
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} $1 <> 0
        MessageBox MB_OK|MB_ICONSTOP "${NAME} (process $running) did not close. Nothing was changed; close it and try again." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    StrCpy $closed 1
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING ""
!insertmacro CLOSE_RUNNING "un."

Function StartFromShortcut
    ExecShell "" "${SHORTCUT}"
FunctionEnd

Section "${NAME}" SectionProgram
    SectionIn RO
    SetShellVarContext current
    Call CloseRunning
    ; an older version goes first, with its own list of files; its log stays, and its sign-in choice
    ; has been read
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    ${EndIf}
    ; the program's files, listed by scripts/windows.sh from what the zip holds
    !include "${BUILD}/installer/install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "${LOG_FOLDER}"
    ; a shortcut's working folder is the output folder at its making
    SetOutPath "${LOG_FOLDER}"
    CreateShortCut "${SHORTCUT}" "$INSTDIR\kelvora.exe" "" "$INSTDIR\kelvora.exe" 0 SW_SHOWNORMAL "" "${SUMMARY}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kelvora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Start ${NAME} when you sign in" SectionSignIn
    SetShellVarContext current
    SetOutPath "${LOG_FOLDER}"
    CreateShortCut "${SIGN_IN_SHORTCUT}" "$INSTDIR\kelvora.exe" "" "$INSTDIR\kelvora.exe" 0 SW_SHOWMINIMIZED "" "${SUMMARY}"
SectionEnd

Section "-after"
    SetShellVarContext current
    ${IfNot} ${SectionIsSelected} ${SectionSignIn}
        Delete "${SIGN_IN_SHORTCUT}"
    ${EndIf}
    ; a KelVora closed for this install runs again, from its shortcut, when no one is there to start it
    ${If} $closed == 1
    ${AndIf} ${Silent}
        Call StartFromShortcut
    ${EndIf}
SectionEnd

Function .onInit
    SetShellVarContext current
    StrCpy $closed 0
    ; an update keeps the choice made before; a first install starts with the session
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIfNot} ${FileExists} "${SIGN_IN_SHORTCUT}"
        !insertmacro UnselectSection ${SectionSignIn}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/STARTATSIGNIN=" $1
    ${IfNot} ${Errors}
        ${If} $1 == "yes"
            !insertmacro SelectSection ${SectionSignIn}
        ${ElseIf} $1 == "no"
            !insertmacro UnselectSection ${SectionSignIn}
        ${Else}
            MessageBox MB_OK|MB_ICONSTOP "/STARTATSIGNIN takes yes or no, not $1." /SD IDOK
            SetErrorLevel 1
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; Takes away what the installer put there, and nothing of the user's: kelvora.log and whatever
; else is in its folder stays.
Section "Uninstall"
    SetShellVarContext current
    Call un.CloseRunning
    Delete "${SHORTCUT}"
    Delete "${SIGN_IN_SHORTCUT}"
    !include "${BUILD}/installer/uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; the log folder goes only if it is empty, that is if KelVora never wrote its log or its
    ; history of runs there: both are the user's
    RMDir "${LOG_FOLDER}"
SectionEnd
