// The inverse of PswDecode, for preparing enciphered texts outside the program.
#pragma once

#include <cstdint>
#include <string>

// Enciphers plainBytes (single-byte text, any byte values) under key and returns its 2L + 16
// upper-case hexadecimal digits: the seed word as it is, then the word whose plain value is
// discarded, then the L enciphered bytes. Every word, the first after the seed, is the plain
// word XOR PswBlock(key, the enciphered word before it).
std::string PswEncode(std::uint32_t key, const std::string& plainBytes, std::uint32_t seed,
                      std::uint32_t discarded);
