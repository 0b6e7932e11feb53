# Copies a text file with CR LF line ends, as Windows programs expect: cmake -DIN= -DOUT= -P.
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
