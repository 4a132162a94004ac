// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

/// Qt's connection to the X server, or none when Qt shows on another window system.
xcb_connection_t *x11Connection();

/// The atom of @p name, or XCB_ATOM_NONE when the server gives none.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name);

/// The atoms that the program uses on Qt's connection.
struct X11Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t wmState;
    xcb_atom_t activeWindow;
    xcb_atom_t startupId;
    xcb_atom_t userTime;
    xcb_atom_t userTimeWindow;
    xcb_atom_t utf8String;
    xcb_atom_t startupInfoBegin;
    xcb_atom_t startupInfo;
};

/// The atoms on @p connection, Qt's, asked for at the first call only: an atom keeps its number for
/// as long as the X server runs.
const X11Atoms &x11Atoms(xcb_connection_t *connection);

/// Whether the window manager holds @p window minimised, by its own word: the window's WM_STATE
/// says iconic.
bool isIconic(xcb_connection_t *connection, xcb_window_t window);

/// A window's property of @p type as its first 32-bit words, as many as the array holds; none when
/// the property is missing, shorter or of another type.
template<std::size_t size>
std::optional<std::array<std::uint32_t, size>> property(
    xcb_connection_t *connection, xcb_window_t id, xcb_atom_t atom, xcb_atom_t type)
{
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, atom, type, 0, size);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<std::array<std::uint32_t, size>> words;
    if (reply && reply->format == 32 && std::size_t(xcb_get_property_value_length(reply)) == sizeof(*words)) {
        words.emplace();
        std::memcpy(words->data(), xcb_get_property_value(reply), sizeof(*words));
    }
    std::free(reply);
    return words;
}
