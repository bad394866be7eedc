// Gram-Schmidt orthogonalization of the rows of an integer matrix B.
#include <NTL/LLL.h>

#include <algorithm>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

mat_ZZ ask_vectors() {
  cout << "\nMetoda berie konecnu a linarne nezavislu mnozinu vektorov B a \n"
          "generuje ortogonalnu mnozinu  \n\n"
          "Zadaj maticu vektorov B v tvare [[v01 v02 ...][v11 v12 ...]...[]]\n"
          "Generuje sa ortogonalna matica vektorov B* = [[u01 u02 ...][u11 u12...]...[]]\n";
  mat_ZZ B;
  MakeMatrix(B, read_list<Vec<vec_ZZ>>());  // Unlike reading a mat_ZZ, this reports rows of unequal length.
  cout << '\n' << endl;
  return B;
}

/// Whether the first `count` rows are linearly dependent. Decided exactly: their Gram determinant is an integer.
bool are_dependent(mat_ZZ B, long count) {
  B.SetDims(count, B.NumCols());
  return determinant(B * transpose(B)) == 0;
}

/// Long, nearly parallel rows cancel each other, by at most as many bits as the product of the squared lengths has.
long precision_for(const mat_ZZ& B) {
  ZZ product(1);
  for (long i = 0; i < B.NumRows(); ++i) product *= std::max(B[i] * B[i], ZZ(1));
  return std::max(RR::precision(), NumBits(product) + 64);
}

void explain_method(const mat_RR& mu) {
  cout << "Prvy vektor ortogonalnej matice sa rovna prvemu vektoru povodnej matice \n"
          "u_0 = v_0\n"
          "u_1 = v_1 - proj (u_0,v_1)\n"
          "u_2 = v_2 - proj (u_0,v_2) - proj (u_1,v_2)\n"
          "u_k = v_k - SUM(j=0,k-1) proj(u_j,v_k)\n"
          "proj (u,V) = (<u,v>/<u,u>).u , kde <u,v>  je skalarny sucin \n\n"
          "Pocitame maticu   mu   ktora ma v riadkoch vypocitane hodnoty proj(u_j,v_k)\n"
          "Prvy riadok je nulovy, lebo prvy vektor ortogonalnej matice sa rovna prvemu vektoru povodnej matice\n"
          "[[0, 0, 0 , ..] \n"
          "[proj (u_0,v_1), 0, ...]\n"
          "[proj (u_0,v_2), proj (u_1,v_2), 0, ...]\n"
          "[proj (u_0,v_k), ..., proj(u_j,v_k)]]\n\n";
  cout << "Matica   mu = \n" << mu << endl;
}

/// The sum of the projections of row i of B on the rows of B* above it.
vec_RR sum_projections(long i, const mat_RR& mu, const mat_RR& new_mat) {
  vec_RR vec(INIT_SIZE, new_mat.NumCols());
  for (long j = 0; j < i; ++j) {
    cout << "mu[" << i << "][" << j << "].B*[" << j << "] =  " << mu[i][j] << '*' << new_mat[j] << '\n' << endl;
    vec += mu[i][j] * new_mat[j];
    cout << "vec = SUM proj(u_j,v_k) " << vec << '\n' << endl;
  }
  return vec;
}

mat_RR orthogonalize(const mat_ZZ& B, const mat_RR& mu, const vec_RR& c) {
  mat_RR new_mat = conv<mat_RR>(B);
  cout << "\n\n\nVYPOCET ORTOGONALNEJ MATICE\n\n"
          "Prvy vektor povodnej a ortogonalnej matice su rovnake: \n";
  cout << "B[0] = B*[0] = " << new_mat[0] << "\n\n" << endl;
  for (long i = 1; i < B.NumRows(); ++i) {
    cout << "Pocitame vektor matice  B*[" << i << "]:\n" << endl;
    new_mat[i] -= sum_projections(i, mu, new_mat);
    if (IsZero(c[i])) clear(new_mat[i]);  // All that is left of a dependent row is rounding error.
    cout << "B*[" << i << "] = B - vec = " << new_mat[i] << "\n\n\n" << endl;
  }
  cout << "Dostavame ortogonalnu maticu vektorov B* = \n\n" << new_mat << "\n\n" << endl;
  return new_mat;
}

void normalize(const mat_RR& new_mat, const vec_RR& c) {
  cout << "NORMALIZACIA\n\n"
          "Teraz v matici normalizujeme dlzky vektorov na spolocnu dlzku: \n"
          "Pocitame vektor c[i] = |B*[i]|^2 \n";
  cout << "c = " << c << '\n' << endl;
  cout << "Dlzky odmocnime a prenasobime nimi prislusne riadky matice " << endl;
  vec_RR sq;
  for (const RR& squared_length : c) sq.append(inv(SqrRoot(squared_length)));
  cout << "Normalizovana matica B*  =  \n" << endl;
  for (long i = 0; i < sq.length(); ++i) cout << new_mat[i] << '*' << sq[i] << endl;
}

}  // namespace

void gram_schmidt_demo() {
  print_banner(54, {"        Gram-Schmidtova ortogonalizacna metoda        "});
  const mat_ZZ B = ask_vectors();
  const long n = B.NumRows();
  if (n == 0) error_stop("the matrix is empty");
  // A dependent row has the length 0. Each later row divides by it, and so does the normalization.
  if (are_dependent(B, n - 1)) error_stop("RR: division by zero");

  const RRPush restores_precision;
  RR::SetPrecision(precision_for(B));
  mat_RR mu;
  vec_RR c;
  ComputeGS(B, mu, c);
  if (are_dependent(B, n)) clear(c[n - 1]);

  explain_method(mu);
  normalize(orthogonalize(B, mu, c), c);
}
