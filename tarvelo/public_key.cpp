// RSA and ElGamal, each run once on random numbers. For teaching only: every secret is printed.
#include <NTL/ZZ.h>

#include <iostream>

#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout;

void rsa_demo() {
  ZZ msg, p, q, n, phin, e;
  do {
    msg = RandomBits_ZZ(1000);
    p = NextPrime(RandomBits_ZZ(1000));
    q = NextPrime(RandomBits_ZZ(1000));
    n = p * q;
    phin = (p - 1) * (q - 1);
    e = RandomBits_ZZ(1000);
    while (GCD(phin, e) != 1) ++e;
  } while (p == q || msg >= n || e >= phin);
  cout << "msg= \n" << msg << '\n';
  cout << "p= \n" << p << '\n';
  cout << "q= \n" << q << '\n';
  cout << "n= \n" << n << '\n';
  cout << "phin= \n" << phin << '\n';
  cout << "e= \n" << e << '\n';

  // e d = 1 (mod phin), so by Euler's theorem the power d undoes the power e.
  const ZZ d = InvMod(e, phin);
  cout << "d= \n" << d << '\n';
  const ZZ ct = PowerMod(msg, e, n);
  cout << "ciphertext: \n" << ct << '\n';
  const ZZ pt = PowerMod(ct, d, n);
  cout << "plaintext: \n" << pt << '\n';
}

void elgamal_demo() {
  const ZZ msg(11);
  ZZ p, alpha;
  do {
    p = NextPrime(RandomBits_ZZ(1000));
    alpha = RandomBits_ZZ(900);
  } while (alpha == 0 || alpha >= p || msg >= p);
  const ZZ a = RandomBits_ZZ(100);
  const ZZ beta = PowerMod(alpha, a, p);
  cout << "msg = \n" << msg << '\n';
  cout << "p = \n" << p << '\n';
  cout << "alpha = \n" << alpha << '\n';
  cout << "exponent a = \n" << a << '\n';
  cout << "beta = \n" << beta << "\n\n";

  const ZZ k = RandomBits_ZZ(1000);
  const ZZ y1 = PowerMod(alpha, k, p);
  const ZZ y2 = MulMod(msg, PowerMod(beta, k, p), p);
  cout << "###############encryption : \n";
  cout << "y1 = \n" << y1 << '\n';
  cout << "y2 = \n" << y2 << "\n\n";

  // y1^a = alpha^(ka) = beta^k: whoever knows a can remove the mask without knowing k.
  const ZZ pt = MulMod(y2, InvMod(PowerMod(y1, a, p), p), p);
  cout << "###############decryption : \n";
  cout << "plaintext \n" << pt << '\n';
}
