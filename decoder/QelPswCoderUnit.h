// The text decoder: texts enciphered as hexadecimal digits under a 32-bit key are turned back into
// single-byte text. The cipher is cipher feedback with a 32-bit block; words are little-endian.
#pragma once

#include <cstdint>
#include <string>

// The keyed block function: eight rounds of byte substitution through SBox, adding the key
// (modulo 2^32) and rotating left by three bits.
std::uint32_t PswBlock(std::uint32_t key, std::uint32_t x);

// Deciphers a text of 2L + 16 hexadecimal digits (a seed word, a discarded word, then L enciphered
// bytes) into its L bytes, zero bytes included. A text shorter than 16 characters or of odd length
// gives the empty string without any character being examined; a pair that is not two hexadecimal
// digits raises EConvertError ("'$<pair>' is not a valid integer value"), checked for every pair
// before anything is deciphered.
std::string PswDecode(std::uint32_t key, const std::string& enciphered);
