// ruvaldo multiplies two integers by the three-way Toom-Cook method. Each factor is written as a quadratic
// polynomial at x = 2^t; their product has degree 4, so five of its values determine it.
#include <NTL/mat_ZZ.h>

#include <algorithm>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "console/terminal.hpp"

using namespace NTL;
using std::endl;

namespace {

// One row for each of the points 0, 1, -1, -2 and infinity, holding its powers.
// The value at infinity is the leading coefficient.
const char* const matrixEval = "[[1 0 0] [1 1 1] [1 -1 1] [1 -2 4] [0 0 1]]";
// The same points in the same order, with powers up to 4 for the five coefficients of the product:
// the row for -2 is 1, -2, 4, -8, 16.
const char* const matrixInter = "[[1 0 0 0 0] [1 1 1 1 1] [1 -1 1 -1 1] [1 -2 4 -8 16] [0 0 0 0 1]]";

/// [m0 m1 m2] with m = m0 + m1 2^t + m2 2^(2t): the parts of |m|, each with the sign of m.
vec_ZZ split(const ZZ& m, long t) {
  vec_ZZ parts;
  parts.append(trunc_ZZ(abs(m), t));
  parts.append(trunc_ZZ(abs(m) >> t, t));
  // The top part is not cut to t bits, so it takes whatever is left. For m = -100 and t = 2, the
  // parts of 100 are 0, 1 and 6, as 0 + 1*4 + 6*16 = 100, and the result is [0 -1 -6]. With t = 0
  // the whole number lands here.
  parts.append(abs(m) >> (2 * t));
  return sign(m) * parts;
}

void show_splitting(long t, const vec_ZZ& M, const vec_ZZ& N) {
  show() << "\n\nV prvom kroku 'Splitting': " << endl;
  show() << "Cisla 'm' a 'n' sa rozdelia na " << t << " bitove casti!" << endl;
  show() << "Potom   m0 = " << M[0] << ", m1 = " << M[1] << " a m2 = " << M[2] << "!" << endl;
  show() << "\tn0 = " << N[0] << ", n1 = " << N[1] << " a n2 = " << N[2] << "!\n\n" << endl;
}

// P1 and P2 hold the values in the row order of matrixEval, so the indices 0 to 4 must stay in
// step with the labels printed here.
void show_evaluation(const vec_ZZ& M, const vec_ZZ& P1, const vec_ZZ& N, const vec_ZZ& P2) {
  show() << "V druhom kroku 'Evaluation' sa vyhodnotia casti cisel: " << endl;
  show() << "p(0)\t=\tm0 = " << M[0] << " = " << P1[0] << endl;
  show() << "p(1)\t=\tm0 +  m1 +  m2 = " << M[0] << " + " << M[1] << " + " << M[2] << " = " << P1[1] << endl;
  show() << "p(-1)\t=\tm0 -  m1 +  m2 = " << M[0] << " - " << M[1] << " + " << M[2] << " = " << P1[2] << endl;
  show() << "p(-2)\t=\tm0 - 2m1 + 4m2 = " << M[0] << " - 2*" << M[1] << " + 4*" << M[2] << " = " << P1[3] << endl;
  show() << "p(" << glyph::infinity << ")\t=\tm2 = " << M[2] << " = " << P1[4] << '\n' << endl;

  show() << "q(0)\t=\tn0 = " << N[0] << " = " << P2[0] << endl;
  show() << "q(1)\t=\tn0 +  n1 +  n2 = " << N[0] << " + " << N[1] << " + " << N[2] << " = " << P2[1] << endl;
  show() << "q(-1)\t=\tn0 -  n1 +  n2 = " << N[0] << " - " << N[1] << " + " << N[2] << " = " << P2[2] << endl;
  show() << "q(-2)\t=\tn0 - 2n1 + 4n2 = " << N[0] << " - 2*" << N[1] << " + 4*" << N[2] << " = " << P2[3] << endl;
  show() << "q(" << glyph::infinity << ")\t=\tn2 = " << N[2] << " = " << P2[4] << "\n\n" << endl;
}

vec_ZZ multiply_pointwise(const vec_ZZ& P1, const vec_ZZ& P2) {
  vec_ZZ R(INIT_SIZE, 5);
  // The point is generic because it may be text or a Glyph. Passed on as a Glyph, infinity is
  // still encoded separately for the console and the transcript.
  const auto multiply_at = [&](long i, const auto& point) {
    // The product polynomial's value at a point is the product of the factors' values there. For
    // 10 * 9 with t = 1, [0 3 1 6 2] and [1 3 3 9 2] give [0 9 3 54 4].
    R[i] = P1[i] * P2[i];
    show() << "r(" << point << ")\t= p(" << point << ")q(" << point << ")\t=\t";
    show() << P1[i] << " * " << P2[i] << " = " << R[i] << endl;
  };
  show() << "V tretom kroku nasleduje bodove nasobenie: " << endl;
  multiply_at(0, "0");
  multiply_at(1, "1");
  multiply_at(2, "-1");
  multiply_at(3, "-2");
  multiply_at(4, glyph::infinity);
  show() << '\n' << endl;
  return R;
}

mat_ZZ as_column(const vec_ZZ& v) {
  // NTL prints a matrix row by row, so a single column puts each value on its own line.
  mat_ZZ column(INIT_SIZE, v.length(), 1);
  for (long i = 0; i < v.length(); ++i) column[i][0] = v[i];
  return column;
}

/// The coefficients of the product polynomial times det = -12: scaled so, the inverse matrix has no fractions.
vec_ZZ interpolate(const vec_ZZ& R) {
  const mat_ZZ Inter = conv<mat_ZZ>(matrixInter);
  ZZ det;
  mat_ZZ InterInv;
  // Gives InterInv with Inter * InterInv = det * I, all in integers.
  inv(det, InterInv, Inter);
  show() << "V stvrtom kroku 'Interpolation' nasleduje interpolacia,\n"
            "kde musi platit 'r=I*R'! \n"
         << endl;
  show() << "I = \n" << Inter << '\n' << endl;
  show() << "r = \n" << as_column(R) << '\n' << endl;
  show() << "cize hladame 'R', ktora sa spocita nasledovne: \n"
            "'R=I^(-1)*r'!\n"
         << endl;
  // The factor is fixed text that fits the determinant of matrixInter. Other evaluation points
  // would change it here, in the next heading and in recompose.
  show() << "Inverzna matica k 'I' = -(1/12) * \n" << InterInv << '\n' << endl;

  // For 10 * 9 this gives [0 -12 -24 -24 -48], which is -12 times the coefficients 0, 1, 2, 2, 4.
  const vec_ZZ AfterInterR = InterInv * R;
  show() << "R(x) = -(1/12) * (";
  for (long i = 0; i < 5; ++i) show() << '\n' << AfterInterR[i] << "x^" << i;
  show() << ")\n\n" << endl;
  return AfterInterR;
}

void recompose(const vec_ZZ& AfterInterR, long t) {
  show() << "V poslednom kroku nasleduje 'Recomposition' skladanie,\n"
         << "kde sa spocita 'R(x)', pricom 'x' je " << t << "!\n\n"
         << "-(1/12)*(" << endl;
  ZZ result;
  for (long i = 0; i < 5; ++i) {
    // Shifting by i * t bits multiplies by x^i at x = 2^t. Parts may be wider than t bits or
    // negative; adding the full terms takes care of the carries.
    const ZZ term = AfterInterR[i] << (i * t);
    show() << term << (i < 4 ? " + " : ") = ") << endl;
    result += term;
  }
  // One division at the end is exact, since each term is a multiple of 12. For 10 * 9 the terms 0,
  // -24, -96, -192 and -768 add up to -1080, and the result is 90.
  show() << result / -12 << '\n' << endl;
}

void run_cycle() {
  const ZZ m = ask_integer("Zadaj cislo 'M': \n", 3);
  const ZZ n = ask_integer("Zadaj cislo 'N': \n", 3);
  // Both factors need the same t, because their polynomials are multiplied at one x. It comes from
  // the longer number and is rounded down, so a top part has at most t + 2 bits.
  const long t = std::max(NumBits(m), NumBits(n)) / 3;
  const vec_ZZ M = split(m, t);
  const vec_ZZ N = split(n, t);
  show_splitting(t, M, N);
  const mat_ZZ Eval = conv<mat_ZZ>(matrixEval);
  const vec_ZZ P1 = Eval * M;
  const vec_ZZ P2 = Eval * N;
  show_evaluation(M, P1, N, P2);
  const vec_ZZ R = multiply_pointwise(P1, P2);
  recompose(interpolate(R), t);
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(54, {"                                                      ",
                    "               Program na reprezentaciu               ",
                    "                  Cookovho nasobenia                  ",
                    "                                                Q.R.  "});
  run_dialogue({.transcript_name = "Vypis.txt", .cycle = run_cycle, .line_ends_after_exit_word = 3});
}
